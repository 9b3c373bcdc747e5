// Decides whether an ad may be shown now, and covers the wait for it with the loading page.
//
// Every request gets exactly one answer: true when the interstitial was shown, or the rewarded ad watched until its
// reward; false in every other case. A request that is refused at once is answered inside the call. The answer may
// come many seconds later, so a callback holds a Handle and not `this`.
//
// It also keeps the ad-decision service informed: who the player is, what every decision is about, every paid
// impression and every coin spent.
#pragma once

#include "core/manager.h"
#include "platform/analytics/event_params.h"

#include <functional>
#include <mutex>
#include <optional>

namespace wf {

struct AdImpression;
enum class AdvertisementType;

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

    /// Ads are loaded through the facade, not through a cascade of units of their own.
    static constexpr bool USE_WATERFALL = false;

    bool Initialize() override;

    /// Only in the game scene. Both return true whatever happens: the outcome is the callback's.
    bool ShowClearInterstitial(Callback callback);
    bool ShowFailInterstitial(Callback callback);
    /// Rewarded ads know no gate and no cooldown, and stay when ads have been removed.
    void ShowReward(ZazeAdInfo adInfo, Callback callback);

    /// The banner comes on by itself with every stage from 25 on.
    bool CanShowBanner() const;
    void EnableBanner();
    void DisableBanner();

    /// The parameters of a show-interstitial decision.
    EventParams BuildAirfluxParameters(const std::string& placementID, const std::string& placementPosition) const;

private:
    void ShowInterstitial(const std::string& placementID, const std::string& placementPosition, Callback callback,
                          bool isClear);
    bool CanShowInterstitial(bool isClear, bool isAIRecommended);
    void RunPolicyCheck(Callback callback, bool isClear, bool isAIRecommended);
    void ShowThroughFacade(Callback callback, bool isClear);
    /// The one way in which a request that has begun ends.
    void Finish(const Callback& callback, bool isSuccess);
    void SetCurrentAdInfo(ZazeAdInfo info);

    void OnShowLoading();
    void OnHideLoading();
    void OnLoadingEnd();

    // Reports to the ad-decision service.
    void InitializeAirflux();
    void OnCoinChanged(int coins);
    void OnAdsRevenuePaidEvent(const AdImpression& impression, AdvertisementType type);

    bool _isBannerEnabled = false;
    bool _isShowingAd = false;
    std::optional<ZazeAdInfo> _currentAdInfo;
    float _lastClearAdTime = 0;
    float _lastFailAdTime = 0;
    float _requiredCooldown = 0;
    /// The coins before the last change: a change only tells the new balance.
    int _lastCoins = 0;
    std::mutex _lockObject;
};

} // namespace wf
