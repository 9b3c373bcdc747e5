/*
 * Drives the mediation SDK's ads for the facade. InitializeProviderAsync waits for the SDK,
 * creates one object per kind and starts the first loads. A full-screen ad then goes round a loop:
 * its events are registered, it loads with retries, it is shown, and OnShown unregisters it, tells
 * the facade the outcome and requests the next. Waiting checks and retries carry the generation
 * number they started with and give up once it has moved on. The banner stands outside that loop.
 */
#include "monetize/ads/app_lovin_provider.h"

#include "core/network/n_connector.h"
#include "engine/base/frame_clock.h"
#include "engine/base/log.h"
#include "monetize/platform/platform_services.h"
#include "platform/ads/ad_mediation.h"

#include <cmath>

namespace wf {

// ---- Loading, shared by both full-screen kinds

AdMediation& BaseAppLovinAdvertisement::Sdk() const {
    return Services::Get<AdMediation>();
}

// Starts afresh: a pending check or retry is dropped and the failure count returns to zero, so the
// full number of retries is available again. A load already with the SDK is left alone. During a
// connectivity check _isLoading is still false, so a second call gets through and replaces the
// first check.
void BaseAppLovinAdvertisement::Load(const std::string& unitId) {
    if (_isLoading)
        return;
    SafeCancelAndDispose();
    _loadAttempts = 0;
    if (_setting.UseNetworkValidate) {
        LoadWithNetworkValidation(unitId);
    } else {
        // Set before the call, so that an answer arriving while LoadAd is still running can clear
        // it. Set afterwards, it could stay true and block later loads.
        _isLoading = true;
        LoadAd(unitId);
    }
}

// Nothing is interrupted: the waiting coroutines still wake, see a number other than their own and
// return without loading.
void BaseAppLovinAdvertisement::SafeCancelAndDispose() {
    ++_generation;
}

void BaseAppLovinAdvertisement::LoadWithNetworkValidation(const std::string& unitId) {
    LoadAfterCheck(this, unitId, _generation);
}

// Static, with the handle and the id taken by value, because the object or the caller's string may
// be gone when the check answers. Handle and generation are tested after the wait, before any
// member is changed.
Task<> BaseAppLovinAdvertisement::LoadAfterCheck(Handle<BaseAppLovinAdvertisement> self, std::string unitId,
                                                 int generation) {
    const bool isConnected = co_await NConnector::ValidationConnectionAsync(NetworkValidationType::All);
    if (!self || self->_generation != generation)
        co_return;
    // Without a connection no load starts and no retry is scheduled from here; the next try needs
    // a new Load.
    if (!isConnected) {
        self->_isNetworkOnce = true;
        co_return;
    }
    self->_isLoading = true;
    self->_isNetworkOnce = false;
    self->LoadAd(unitId);
}

void BaseAppLovinAdvertisement::OnLoaded(const std::string&) {
    _isLoading = false;
    _loadAttempts = 0;
}

void BaseAppLovinAdvertisement::OnFailed(const std::string& unitId, const std::string& error) {
    Log::Info("[AppLovin] Load failed for {}: {}", unitId, error);
    HandleAdFailure(unitId);
}

void BaseAppLovinAdvertisement::HandleAdFailure(const std::string& unitId) {
    _isLoading = false;
    if (_setting.UseNetworkValidate && _isNetworkOnce)
        return;
    // The count goes up before the limit is tested, while the delay uses the old value. With
    // LoadAdsMaxAttempts at 3, the first three failures have attempt 0, 1 and 2 and wait 1, 2 and
    // 4 seconds; the fourth makes the count 4 and ends the series. With 0, nothing is retried.
    const int attempt = _loadAttempts++;
    if (_loadAttempts > _adsSetting.LoadAdsMaxAttempts)
        return;
    RetryLoadAfterDelay(this, unitId, std::pow(2.0f, static_cast<float>(attempt)), _generation);
}

// _isLoading is false during the wait, so a Load from elsewhere can go ahead; it changes the
// generation and this retry gives up. Unlike Load, the retry leaves _loadAttempts alone, which
// lets the delays grow and the limit take effect.
Task<> BaseAppLovinAdvertisement::RetryLoadAfterDelay(Handle<BaseAppLovinAdvertisement> self, std::string unitId,
                                                      float delay, int generation) {
    co_await Seconds(delay);
    if (!self || self->_generation != generation)
        co_return;
    if (self->_setting.UseNetworkValidate) {
        co_await LoadAfterCheck(self, unitId, generation);
        co_return;
    }
    self->_isLoading = true;
    self->LoadAd(unitId);
}

// ---- Interstitials

void AppLovinInterstitial::RegisterEvents() {
    AdMediation::FullScreenEvents& events = Sdk().Interstitial;
    events.OnLoaded.Add(this, &AppLovinInterstitial::OnLoaded);
    events.OnLoadFailed.Add(this, &AppLovinInterstitial::OnFailed);
    events.OnHidden.Add(this, [this](const std::string&) {
        if (_successCallback)
            _successCallback();
    });
    events.OnDisplayFailed.Add(this, [this](const std::string&, const std::string&) {
        if (_failureCallback)
            _failureCallback();
    });
    events.OnRevenuePaid.Add(this, [](const std::string&, const AdImpression& impression) {
        ADSCallback::Raise(ADSCallback::OnAdRevenueAppLovin, impression, AdvertisementType::Interstitial);
    });
}

void AppLovinInterstitial::UnregisterEvents() {
    SafeCancelAndDispose();
    AdMediation::FullScreenEvents& events = Sdk().Interstitial;
    // Each event added in RegisterEvents needs its Remove here: a handler left behind could
    // outlive the object whose pointer it uses.
    events.OnLoaded.Remove(this);
    events.OnLoadFailed.Remove(this);
    events.OnHidden.Remove(this);
    events.OnDisplayFailed.Remove(this);
    events.OnRevenuePaid.Remove(this);
}

bool AppLovinInterstitial::IsLoad(const std::string& unitId) const {
    return Sdk().IsInterstitialReady(unitId);
}

void AppLovinInterstitial::LoadAd(const std::string& unitId) {
    Sdk().LoadInterstitial(unitId);
}

// The callbacks are stored first because the event handlers reach the caller only through them.
// They stay in place until the next Show overwrites them.
void AppLovinInterstitial::Show(const std::string& unitId, Action success, Action failure) {
    _successCallback = std::move(success);
    _failureCallback = std::move(failure);
    // An exception becomes a failed show, so OnShown still runs and the next ad is requested.
    try {
        Sdk().SetMuted(true);
        Sdk().ShowInterstitial(unitId);
    } catch (const std::exception&) {
        _failureCallback();
    }
}

// ---- Rewarded ads

void AppLovinReward::RegisterEvents() {
    AdMediation::FullScreenEvents& events = Sdk().Rewarded;
    events.OnLoaded.Add(this, &AppLovinReward::OnLoaded);
    events.OnLoadFailed.Add(this, &AppLovinReward::OnFailed);
    // Only notes the reward; the caller hears of it when the ad is hidden.
    events.OnRewardReceived.Add(this, [this](const std::string&) { _hasReceivedReward = true; });
    events.OnHidden.Add(this, [this](const std::string&) { OnShowSuccess(); });
    events.OnDisplayFailed.Add(this, [this](const std::string&, const std::string&) {
        if (_failureCallback)
            _failureCallback();
    });
    events.OnRevenuePaid.Add(this, [](const std::string&, const AdImpression& impression) {
        ADSCallback::Raise(ADSCallback::OnAdRevenueAppLovin, impression, AdvertisementType::Rewarded);
    });
}

void AppLovinReward::UnregisterEvents() {
    SafeCancelAndDispose();
    AdMediation::FullScreenEvents& events = Sdk().Rewarded;
    events.OnLoaded.Remove(this);
    events.OnLoadFailed.Remove(this);
    events.OnRewardReceived.Remove(this);
    events.OnHidden.Remove(this);
    events.OnDisplayFailed.Remove(this);
    events.OnRevenuePaid.Remove(this);
}

// Runs on every close and picks the callback by whether a reward came first: reward then close
// calls success, close alone calls failure. The exchange lowers the flag in the same step, so one
// reward cannot count for the next ad too.
void AppLovinReward::OnShowSuccess() {
    // Closed before the reward, the ad has earned nothing.
    const Action& callback = std::exchange(_hasReceivedReward, false) ? _successCallback : _failureCallback;
    if (callback)
        callback();
}

bool AppLovinReward::IsLoad(const std::string& unitId) const {
    return Sdk().IsRewardedReady(unitId);
}

void AppLovinReward::LoadAd(const std::string& unitId) {
    Sdk().LoadRewarded(unitId);
}

void AppLovinReward::Show(const std::string& unitId, Action success, Action failure) {
    _successCallback = std::move(success);
    _failureCallback = std::move(failure);
    try {
        Sdk().SetMuted(true);
        Sdk().ShowRewarded(unitId);
    } catch (const std::exception&) {
        _failureCallback();
    }
}

// ---- The banner

void AppLovinBanner::Load(const std::string& unitId) {
    if (_activateBanner)
        return;
    AdMediation& sdk = Services::Get<AdMediation>();
    sdk.CreateBanner(unitId);
    _isCreated = true;
    sdk.OnBannerRevenuePaid.Add(this, [](const std::string&, const AdImpression& impression) {
        ADSCallback::Raise(ADSCallback::OnAdRevenueAppLovin, impression, AdvertisementType::Banner);
    });
}

// A second Show in a row does nothing, and Hide does nothing unless a Show came before it.
void AppLovinBanner::Show(const std::string& unitId) {
    if (std::exchange(_activateBanner, true))
        return;
    Services::Get<AdMediation>().ShowBanner(unitId);
}

void AppLovinBanner::Hide(const std::string& unitId) {
    if (!std::exchange(_activateBanner, false))
        return;
    Services::Get<AdMediation>().HideBanner(unitId);
}

void AppLovinBanner::Destroy(const std::string& unitId) {
    Services::Get<AdMediation>().OnBannerRevenuePaid.Remove(this);
    Services::Get<AdMediation>().DestroyBanner(unitId);
}

// ---- The provider

Task<bool> AppLovinProvider::InitializeProviderAsync() {
    const double end = FrameClock::Now() + AdsSetting.InitializeTimeOut;
    co_await Until([&] { return PlatformMax::Initialized() || FrameClock::Now() > end; });
    // Either condition may have ended the wait, so the SDK's state decides, not the clock.
    if (!PlatformMax::Initialized())
        co_return false;
    // Both full-screen objects keep their own copies of the settings, so a later change to the
    // provider's settings does not reach their retry limit.
    _interstitial = std::make_unique<AppLovinInterstitial>(MonetizationSetting, AdsSetting);
    _reward = std::make_unique<AppLovinReward>(MonetizationSetting, AdsSetting);
    _banner = std::make_unique<AppLovinBanner>();
    RequestInterstitial();
    RequestRewardedVideo();
    _banner->Load(AdsSetting.AppLovin.BannerID());
    // True means that the first loads were requested, not that an ad is ready.
    co_return true;
}

void AppLovinProvider::ShowBanner() {
    if (_banner)
        _banner->Show(AdsSetting.AppLovin.BannerID());
}

void AppLovinProvider::HideBanner() {
    if (_banner)
        _banner->Hide(AdsSetting.AppLovin.BannerID());
}

void AppLovinProvider::DestroyBanner() {
    if (!_banner)
        return;
    _banner->Destroy(AdsSetting.AppLovin.BannerID());
    _banner.reset();
}

void AppLovinProvider::RequestInterstitial() {
    if (!_interstitial)
        return;
    // Registering comes before loading, so that the answer finds its handlers. The flag stays up
    // until OnShown lowers it, which keeps repeated requests from adding them again.
    if (!std::exchange(_isInterstitialEventRegistered, true))
        _interstitial->RegisterEvents();
    _interstitial->Load(AdsSetting.AppLovin.InterstitialID());
    ADSCallback::Raise(ADSCallback::OnAdLoaded, ProviderType, AdvertisementType::Interstitial);
}

void AppLovinProvider::RequestRewardedVideo() {
    if (!_reward)
        return;
    if (!std::exchange(_isRewardEventRegistered, true))
        _reward->RegisterEvents();
    _reward->Load(AdsSetting.AppLovin.RewardID());
}

// Common end of both full-screen kinds, for success and failure alike. The lambda refers to
// members of this provider, which must therefore still exist when it runs.
void AppLovinProvider::OnShown(BaseAppLovinAdvertisement& ad, bool& isRegistered, AdvertisementType type,
                               bool isSuccess) {
    ADS::CallEventInMainThread([this, &ad, &isRegistered, type, isSuccess] {
        // The handlers come off and the flag goes down before the new request below, which then
        // registers afresh. In the other order the new load would lose its handlers.
        ad.UnregisterEvents();
        isRegistered = false;
        ADS::AppOpenAvailable = true;
        const bool isInterstitial = type == AdvertisementType::Interstitial;
        if (isSuccess)
            ADSCallback::RaiseAdDisplayed(ProviderType, type);
        if (isInterstitial)
            ADS::ExecuteInterstitialCallback(isSuccess);
        else
            ADS::ExecuteRewardVideoCallback(isSuccess);
        if (isInterstitial)
            RequestInterstitial();
        else
            RequestRewardedVideo();
    });
}

// The outcome reaches the caller through ADS::ExecuteInterstitialCallback in OnShown, not through
// the parameter. OnShown also sets AppOpenAvailable again once the ad has closed or failed.
void AppLovinProvider::ShowInterstitial(AdvertisementCallback) {
    ADS::AppOpenAvailable = false;
    if (!_interstitial)
        return;
    _interstitial->Show(
        AdsSetting.AppLovin.InterstitialID(),
        [this] { OnShown(*_interstitial, _isInterstitialEventRegistered, AdvertisementType::Interstitial, true); },
        [this] { OnShown(*_interstitial, _isInterstitialEventRegistered, AdvertisementType::Interstitial, false); });
}

bool AppLovinProvider::IsInterstitialLoaded() const {
    return _interstitial && _interstitial->IsLoad(AdsSetting.AppLovin.InterstitialID());
}

void AppLovinProvider::ShowRewardedVideo(AdvertisementCallback) {
    ADS::AppOpenAvailable = false;
    if (!_reward)
        return;
    _reward->Show(
        AdsSetting.AppLovin.RewardID(),
        [this] { OnShown(*_reward, _isRewardEventRegistered, AdvertisementType::Rewarded, true); },
        [this] { OnShown(*_reward, _isRewardEventRegistered, AdvertisementType::Rewarded, false); });
}

bool AppLovinProvider::IsRewardedVideoLoaded() const {
    return _reward && _reward->IsLoad(AdsSetting.AppLovin.RewardID());
}

} // namespace wf
