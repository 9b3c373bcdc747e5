// Decides whether an ad may be shown now, and covers the wait for it with the loading page.
//
// Every request gets exactly one answer: true when the interstitial was shown, or the rewarded ad watched until its
// reward; false in every other case. A request that is refused at once is answered inside the call. The answer may
// come many seconds later, so a callback holds a Handle and not `this`.
#pragma once

#include "core/manager.h"
#include "platform/analytics/event_params.h"

#include <functional>
#include <optional>

namespace wf {

/// Where in the game an ad is shown, and for what.
struct ZazeAdInfo {
    std::string AdType = "other";
    std::string AdPlacementID;
    std::string AdPlacementType = "dynamic";
    std::string AdPlacementPosition = "stage_end";
    std::optional<EventParams> RewardItems;

    /// The rewarded ad of the stage-completed panel.
    static ZazeAdInfo StageClearBonus(int coins);
    /// The rewarded ad of the lives refill popup.
    static ZazeAdInfo LivesRefill();
};

class AdsManager final : public ContentManager {
public:
    using Callback = std::function<void(bool)>;

    /// Only in the game scene. Both return true whatever happens: the outcome is the callback's.
    bool ShowClearInterstitial(Callback callback);
    bool ShowFailInterstitial(Callback callback);
    /// Rewarded ads know no gate and no cooldown, and stay when ads have been removed.
    void ShowReward(ZazeAdInfo adInfo, Callback callback);

    /// The banner comes on by itself with every stage from 25 on.
    bool CanShowBanner() const;
    void EnableBanner();
    void DisableBanner();
};

} // namespace wf
