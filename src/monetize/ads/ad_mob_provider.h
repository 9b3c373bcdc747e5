// The provider of app-open ads, through the second ad service. It holds one ad for at most two hours, and asks the
// facade to show it whenever the player comes back to the game.
#pragma once

#include "core/time/date_time.h"
#include "monetize/ads/ads.h"

namespace wf {

class AdMobProvider final : public AdProvider {
public:
    /// A held ad is not shown after this long.
    static constexpr int kExpiryHours = 2;

    AdMobProvider() : AdProvider(AdProviderType::AdMob) {}

    bool IsAppOpenLoaded() const override { return _hasAppOpenAd; }
    Task<bool> InitializeProviderAsync() override;
    void ShowAppOpen() override;
    void ShowBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    void RequestInterstitial() override {}
    void ShowInterstitial(AdvertisementCallback) override {}
    bool IsInterstitialLoaded() const override { return false; }
    void RequestRewardedVideo() override {}
    void ShowRewardedVideo(AdvertisementCallback) override {}
    bool IsRewardedVideoLoaded() const override { return false; }

    bool IsAppOpenAdAvailable() const;
    void LoadAppOpenAd();

private:
    void OnSdkInitialized(bool hasStatus);

    bool _hasAppOpenAd = false;
    DateTime _appOpenAdExpireTime;
};

} // namespace wf
