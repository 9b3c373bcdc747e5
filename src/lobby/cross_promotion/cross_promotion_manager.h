// Our other games. The player opens one's link from the popup, and a minute later may claim its coins, once. Which
// rewards were claimed is kept on the device; a wait that was under way is forgotten when the game restarts.
#pragma once

#include "core/manager.h"
#include "core/time/date_time.h"
#include "engine/base/event.h"
#include "engine/base/math.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace wf {

class CrossPromotionPrefs;

/// One promoted game.
struct PromotionData {
    std::string id;
    std::string url;
    int reward = 0;
    /// A sprite; empty for none.
    std::string icon;
};

/// The file "CrossPromotionConfig".
struct CrossPromotionConfigSO {
    std::vector<PromotionData> List;

    const PromotionData* GetData(std::string_view id) const;
};

enum class PromoState { Ready, Pending, Claimable, Received };

class CrossPromotionManager final : public ContentManager {
public:
    static constexpr int REWARD_WAIT_SECONDS = 60;

    /// After a game has paid its coins: the answer of HasAnyClaimableReward may have changed.
    Event<> OnRewardClaimed;

    bool Initialize() override;
    void EnqueueAnnoying() override;

    PromoState GetState(const std::string& id) const;
    /// While a listed game has not paid its reward.
    bool HasAnyClaimableReward() const;
    void StartTimer(const std::string& id);
    /// Grants the coins of a game whose wait is over. False, and nothing done, in any other state.
    bool ClaimReward(const std::string& id, int reward, Vec2 startPosition);
    bool IsRewardClaimed(const std::string& id) const;
    /// True at most once a local day, from the stage that shows the promotion on.
    bool CheckDailyAutoPopup(int currentStage);
    const CrossPromotionConfigSO* Config() const { return _config ? &*_config : nullptr; }

private:
    std::map<std::string, DateTime> _runningTimers;
    CrossPromotionPrefs* _prefs = nullptr;
    std::optional<CrossPromotionConfigSO> _config;
};

} // namespace wf
