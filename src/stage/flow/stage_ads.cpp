/*
 * Passes requests for ads on to the ads manager. Interstitials go through a wrapper that counts
 * those shown before the caller's next step runs, while rewarded ads hand their result straight to
 * the caller.
 */
#include "stage/flow/stage_ads.h"

#include "core/main.h"
#include "monetize/ads/ads_manager.h"
#include "monetize/attribution/attribution_cache.h"
#include "save/prefs.h"
#include "save/records/additional_prefs.h"
#include "save/records/play_prefs.h"

namespace wf::StageAds {
namespace {

constexpr int kDoubledCoins = 80;

/// The day's count of interstitials watched, which the ad policy reads.
AdsManager::Callback Counted(Action then) {
    // The callback owns the next step, since the answer may come after the caller is gone. An ad
    // that was not shown leaves the count alone, but the step still runs.
    return [then = std::move(then)](bool isShown) {
        if (isShown) {
            AdditionalPrefs& prefs = Prefs::Get<AdditionalPrefs>();
            prefs.SetIsDayWatchInterstitial(prefs.IsDayWatchInterstitial() + 1);
        }
        then();
    };
}

} // namespace

void ShowClearInterstitial(Action then) {
    Main::Ads().ShowClearInterstitial(Counted(std::move(then)));
}

void ShowFailInterstitial(Action then) {
    Main::Ads().ShowFailInterstitial(Counted(std::move(then)));
}

void ShowRetryInterstitial(Action then) {
    // When no ad may be shown at this stage, the next step runs at once, within this call.
    if (!AttributionCache::CanShowAd(Prefs::Get<PlayPrefs>().Stage.Value()))
        return then();
    ShowFailInterstitial(std::move(then));
}

void ShowCoinsReward(std::function<void(bool)> onResult) {
    Main::Ads().ShowReward(ZazeAdInfo::StageClearBonus(kDoubledCoins), std::move(onResult));
}

void ShowLifeReward(std::function<void(bool)> onResult) {
    Main::Ads().ShowReward(ZazeAdInfo::LivesRefill(), std::move(onResult));
}

} // namespace wf::StageAds
