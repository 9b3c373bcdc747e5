/*
 * Keeps an app-open ad at hand through the SDK. Once the service is up it loads one, and each
 * return to the foreground asks the facade to show it. When the ad closes or fails to show, the
 * next one is loaded.
 */
#include "monetize/ads/ad_mob_provider.h"

#include "engine/base/log.h"
#include "platform/ads/app_open_ads.h"

namespace wf {
namespace {

AppOpenAds& Sdk() {
    return Services::Get<AppOpenAds>();
}

} // namespace

Task<bool> AdMobProvider::InitializeProviderAsync() {
    Log::Info("[AdMob] Initializing.");
    Sdk().Initialize([life = GetLife(), this](bool hasStatus) {
        if (life.IsAlive())
            OnSdkInitialized(hasStatus);
    });
    // Reports success after one frame without waiting for the SDK's answer. If the service does
    // not come up, no ad is loaded and ShowAppOpen does nothing.
    co_await NextFrame();
    co_return true;
}

void AdMobProvider::OnSdkInitialized(bool hasStatus) {
    if (!hasStatus) {
        Log::Warning("[AdMob] The service did not come up: no app-open ads in this run.");
        return;
    }
    ADS::CallEventInMainThread([this] {
        LoadAppOpenAd();
        Sdk().OnAppStateChanged.Add(this, [](AppState state) {
            if (state == AppState::Foreground)
                ADS::ShowAppOpen();
        });
    });
}

bool AdMobProvider::IsAppOpenAdAvailable() const {
    // An ad loaded at 10:00 can be shown until just before 12:00.
    return _hasAppOpenAd && Sdk().CanShowAd() && DateTime::Now() < _appOpenAdExpireTime;
}

void AdMobProvider::ShowAppOpen() {
    if (IsAppOpenAdAvailable())
        Sdk().ShowAd();
}

void AdMobProvider::LoadAppOpenAd() {
    // The flag is cleared along with the old ad, so nothing counts as loaded until the new load
    // succeeds.
    if (std::exchange(_hasAppOpenAd, false))
        Sdk().DestroyAd();
    Sdk().Load(AdsSetting.AdMob.androidAppOpenID, [life = GetLife(), this](std::optional<std::string> error) {
        if (!life.IsAlive() || error)
            return;
        _hasAppOpenAd = true;
        _appOpenAdExpireTime = DateTime::Now().AddHours(kExpiryHours);
        Sdk().OnPaid.Add(this, [](const AdValue& value) { ADSCallback::Raise(ADSCallback::OnAdRevenueAdMob, value); });
        Sdk().OnClosed.Add(this, [this] {
            ADSCallback::RaiseAppOpenClosed(ProviderType);
            LoadAppOpenAd();
        });
        Sdk().OnShowFailed.Add(this, [this](const std::string&) { LoadAppOpenAd(); });
    });
}

} // namespace wf
