/*
 * Routes the game's ad calls to the provider that the settings name for each kind of ad. Configure
 * builds the providers, links the settings to the enabled ones and initializes them in turn; until
 * it has run, or while monetization is off, requests are refused. Refusals found later and work
 * handed over by providers go into a locked queue, which a persistent component empties once a
 * frame. Showing an interstitial or closing an app-open ad moves forward the time before which the
 * next one is held back.
 */
#include "monetize/ads/ads.h"

#include "core/data/config.h"
#include "engine/base/frame_clock.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "monetize/ads/ad_mob_provider.h"
#include "monetize/ads/ads_condition.h"
#include "monetize/ads/app_lovin_provider.h"

#include <stdexcept>

namespace wf {
namespace {

constexpr char kDispatcherName[] = "AdsEventDispatcher";

/// Runs the facade's queue once a frame, in every scene.
class AdsEventDispatcher final : public Component {
    void OnUpdate() override { ADS::UpdateProcess(); }
};

float Now() {
    return static_cast<float>(FrameClock::Now());
}

// Both the global switch and a finished or running Configure are needed; the public calls test
// this before they touch a provider.
bool IsOn(bool isConfigure) {
    return Monetization::IsActivate && isConfigure;
}

} // namespace

// ---- Events

void ADSCallback::RaiseAdDisplayed(AdProviderType provider, AdvertisementType type) {
    Raise(OnAdDisplayed, provider, type);
    // Only interstitials restart the interstitial interval; a banner or a rewarded ad leaves it
    // alone.
    if (type == AdvertisementType::Interstitial)
        ADS::ResetInterstitialDelayTime();
}

void ADSCallback::RaiseAppOpenClosed(AdProviderType provider) {
    Raise(OnAppOpenClosed, provider);
    ADS::ResetAppOpenDelayTime();
}

// ---- Providers

void AdProvider::LinkSettings(const MonetizationSettingSO& monetizationSetting, const AdsSettingSO& adsSetting) {
    MonetizationSetting = monetizationSetting;
    AdsSetting = adsSetting;
}

Task<bool> AdProvider::InitializeAsync() {
    if (IsInitialized)
        co_return true;
    const bool isUp = co_await InitializeProviderAsync();
    // Two calls can both be waiting above before either has finished. The exchange lets just the
    // first of them announce the provider. A failed attempt leaves the flag unset, so a later call
    // tries again.
    if (isUp && !std::exchange(IsInitialized, true))
        ADSCallback::Raise(ADSCallback::OnAdProviderInitialized, ProviderType);
    co_return isUp;
}

// ---- Set-up

void ADS::Configure(const MonetizationSettingSO& monetizationSetting) {
    // Set before the settings are read, because IsProviderEnabled below depends on it. It stays
    // set if no settings are found: later calls return here until Reset, and with no providers
    // listed the ad requests are answered with false.
    if (std::exchange(_isConfigure, true))
        return;
    const std::optional<Json> adsSetting = Config::Load<Json>(monetizationSetting.AdsSetting);
    if (!adsSetting)
        return;
    _setting = ReadAdsSetting(*adsSetting);
    _adProviders.clear();
    _adProviders.push_back(std::make_unique<AppLovinProvider>());
    _adProviders.push_back(std::make_unique<AdMobProvider>());
    // Holds back the first interstitial: configured at time 5 with a start delay of 30, the time
    // check passes only after 35.
    _lastInterstitialTime = Now() + _setting.InterstitialStartDelay;
    _advertisementProviders.clear();
    // The node outlives Reset, so a second Configure finds it and does not add another dispatcher
    // that would run the queue twice a frame.
    if (!World::Persistent().FindDirect(kDispatcherName))
        Node::Create(kDispatcherName, &World::Persistent()).Add<AdsEventDispatcher>();
    for (const std::unique_ptr<AdProvider>& provider : _adProviders) {
        if (!IsProviderEnabled(provider->ProviderType))
            continue;
        provider->LinkSettings(monetizationSetting, _setting);
        // A plain pointer: _adProviders keeps the ownership, also of the providers that are not
        // enabled.
        _advertisementProviders.push_back(provider.get());
    }
    InitializeProviders();
}

Task<> ADS::InitializeProviders() {
    // Goes through a copy, because the list can change while the routine waits for a provider.
    for (AdProvider* provider : std::vector(_advertisementProviders))
        _isInitialize = co_await provider->InitializeAsync();
}

void ADS::Reset() {
    _isConfigure = _isInitialize = _isBannerActive = _waitingForRewardVideoCallback = false;
    _advertisementProviders.clear();
    _adProviders.clear();
    _interstitialCallback = _rewardedCallback = nullptr;
    _lastAppOpenTime = _lastInterstitialTime = 0;
    AppOpenAvailable = true;
    const std::scoped_lock lock(_queueLock);
    MainThreadEvents.clear();
}

bool ADS::IsProviderEnabled(AdProviderType type) {
    // A provider is enabled as soon as one kind of ad names it, so one provider may serve several
    // kinds.
    return IsOn(_isConfigure) && type != AdProviderType::None &&
           (type == _setting.BannerType || type == _setting.InterstitialType || type == _setting.RewardedType ||
            type == _setting.AppOpenType);
}

// Finds enabled providers only; null stands for a type that is switched off or unknown.
AdProvider* ADS::ProviderOf(AdProviderType type) {
    const auto found = std::ranges::find(_advertisementProviders, type, &AdProvider::ProviderType);
    return found == _advertisementProviders.end() ? nullptr : *found;
}

// Also covers a missing provider, which is why the banner methods can use ProviderOf without a
// null check after it.
bool ADS::IsProviderInitialized(AdProviderType type) {
    const AdProvider* provider = ProviderOf(type);
    return provider && provider->IsInitialized;
}

// ---- Banner

void ADS::EnableBanner() {
    if (!IsOn(_isConfigure))
        return;
    // Set first, since ShowBanner checks it. If the provider is not up yet the wish is remembered,
    // and a later ShowBanner can fulfil it.
    _isBannerActive = true;
    ShowBanner();
}

void ADS::DisableBanner() {
    if (!IsOn(_isConfigure))
        return;
    _isBannerActive = false;
    HideBanner();
}

void ADS::ShowBanner() {
    if (IsOn(_isConfigure) && _isBannerActive && IsProviderInitialized(_setting.BannerType))
        ProviderOf(_setting.BannerType)->ShowBanner();
}

void ADS::HideBanner() {
    if (IsOn(_isConfigure) && IsProviderInitialized(_setting.BannerType))
        ProviderOf(_setting.BannerType)->HideBanner();
}

void ADS::DestroyBanner() {
    if (IsOn(_isConfigure) && IsProviderInitialized(_setting.BannerType))
        ProviderOf(_setting.BannerType)->DestroyBanner();
}

// ---- Interstitials

void ADS::ShowAfterDelay(Executor::Run& delayedShow, Action show) {
    // Without a delay the ad is shown within this call, and neither of the two delay events is
    // raised.
    if (_setting.DelayInvokeDuration <= 0)
        return show();
    // A second request in the meantime takes the place of the first.
    ADSCallback::Raise(ADSCallback::OnDelayInvokeStarted);
    Executor::CancelDelayExecute(delayedShow);
    delayedShow = Executor::CallDelayExecute(_setting.DelayInvokeDuration, [show] {
        show();
        ADSCallback::Raise(ADSCallback::OnDelayInvokeFinished);
    });
}

void ADS::ShowInterstitial(AdProvider::AdvertisementCallback callback, bool ignoreCondition) {
    if (!IsOn(_isConfigure)) {
        if (callback)
            callback(false);
        return;
    }
    // Kept in a member because the delayed show reads it only when it runs.
    _interstitialCallback = std::move(callback);
    try {
        AdProvider* provider = ProviderOf(_setting.InterstitialType);
        // ignoreCondition skips both the interval and the configured conditions, but an
        // initialized provider with a loaded ad is still required.
        const bool isGated = !ignoreCondition && !(ValidateInterstitialTime() && ValidateInterstitialCondition());
        if (!provider || isGated || !provider->IsInitialized || !provider->IsInterstitialLoaded())
            return ExecuteInterstitialCallback(false);
        ShowAfterDelay(_interstitialDelayedShow, [provider] { provider->ShowInterstitial(_interstitialCallback); });
    } catch (const std::exception& error) {
        Log::Warning("[ADS] ShowInterstitial: {}", error.what());
        ExecuteInterstitialCallback(false);
    }
}

void ADS::ExecuteInterstitialCallback(bool isSuccess) {
    // Queued, so the caller gets its answer from a later update and not from inside its own
    // request. The copy keeps this answer tied to its callback if another request replaces the
    // member first.
    if (_interstitialCallback)
        CallEventInMainThread([callback = _interstitialCallback, isSuccess] { callback(isSuccess); });
}

void ADS::RequestInterstitial() {
    AdProvider* provider = IsOn(_isConfigure) ? ProviderOf(_setting.InterstitialType) : nullptr;
    if (provider && provider->IsInitialized && !provider->IsInterstitialLoaded())
        provider->RequestInterstitial();
}

bool ADS::IsInterstitialLoaded() {
    const AdProvider* provider = IsOn(_isConfigure) ? ProviderOf(_setting.InterstitialType) : nullptr;
    return provider && provider->IsInterstitialLoaded();
}

bool ADS::ValidateInterstitialTime() {
    // Despite its name, the field holds the time after which the next ad may show. With an
    // interval of 30, an ad displayed at 100 sets it to 130; at exactly 130 the check still
    // refuses.
    return _lastInterstitialTime < Now();
}

void ADS::ResetInterstitialDelayTime() {
    _lastInterstitialTime = Now() + _setting.InterstitialInterval;
}

bool ADS::ValidateInterstitialCondition() {
    return ValidateConditions(_setting.InterstitialConditions, _setting.InterstitialConditionType);
}

// ---- Rewarded ads

void ADS::ShowRewardVideo(AdProvider::AdvertisementCallback callback) {
    if (!IsOn(_isConfigure)) {
        if (callback)
            callback(false);
        return;
    }
    _rewardedCallback = std::move(callback);
    _waitingForRewardVideoCallback = true;
    try {
        AdProvider* provider = ProviderOf(_setting.RewardedType);
        if (!provider || !provider->IsInitialized || !provider->IsRewardedVideoLoaded())
            return ExecuteRewardVideoCallback(false);
        ShowAfterDelay(_rewardedDelayedShow, [provider] { provider->ShowRewardedVideo(_rewardedCallback); });
    } catch (const std::exception& error) {
        Log::Warning("[ADS] ShowRewardVideo: {}", error.what());
        ExecuteRewardVideoCallback(false);
    }
}

void ADS::ExecuteRewardVideoCallback(bool isSuccess) {
    // The exchange lets one request be answered here only once; a repeated call finds the flag
    // cleared and queues nothing.
    if (_rewardedCallback && std::exchange(_waitingForRewardVideoCallback, false))
        CallEventInMainThread([callback = _rewardedCallback, isSuccess] { callback(isSuccess); });
}

void ADS::RequestRewardVideo() {
    AdProvider* provider = IsOn(_isConfigure) ? ProviderOf(_setting.RewardedType) : nullptr;
    if (provider && provider->IsInitialized && !provider->IsRewardedVideoLoaded())
        provider->RequestRewardedVideo();
}

bool ADS::IsRewardVideoLoaded() {
    const AdProvider* provider = IsOn(_isConfigure) ? ProviderOf(_setting.RewardedType) : nullptr;
    return provider && provider->IsRewardedVideoLoaded();
}

// ---- App-open ads

bool ADS::IsLoadedAppOpen() {
    if (!IsOn(_isConfigure) || ValidateShowAppOpen(_setting.AppOpenType))
        return false;
    return ProviderOf(_setting.AppOpenType)->IsAppOpenLoaded();
}

void ADS::ShowAppOpen() {
    if (IsOn(_isConfigure) && !ValidateShowAppOpen(_setting.AppOpenType))
        ProviderOf(_setting.AppOpenType)->ShowAppOpen();
}

// True means that the ad must not be shown, so callers go on when it is false. A missing provider
// gives true, which lets them use ProviderOf without a null check.
bool ADS::ValidateShowAppOpen(AdProviderType type) {
    const AdProvider* provider = ProviderOf(type);
    return !provider || !ValidateAppOpenTime() || !ValidateAppOpenCondition() || !provider->IsInitialized ||
           !AppOpenAvailable;
}

bool ADS::ValidateAppOpenTime() {
    return _lastAppOpenTime < Now();
}

bool ADS::ValidateAppOpenCondition() {
    return ValidateConditions(_setting.AdMob.appOpenConditions, _setting.AdMob.appOpenConditionType);
}

void ADS::ResetAppOpenDelayTime() {
    // Counted from the closing of the ad, not from its display. Configure sets no such time, so
    // app-open ads have no start delay like that of interstitials.
    _lastAppOpenTime = Now() + static_cast<float>(_setting.AdMob.appOpenAdInterval);
}

// ---- The main thread

void ADS::CallEventInMainThread(Action action) {
    if (!action)
        return;
    // The lock lets providers add work from threads of their own while the update takes the list.
    const std::scoped_lock lock(_queueLock);
    MainThreadEvents.push_back(std::move(action));
}

void ADS::UpdateProcess() {
    if (!_isConfigure)
        return;
    std::vector<Action> actions;
    {
        const std::scoped_lock lock(_queueLock);
        // The lock is held for the swap alone, so an action may itself queue another. That one
        // lands in the emptied list and runs in the next frame.
        actions.swap(MainThreadEvents);
    }
    // One action that fails must not cost the others their turn: among them are the answers to ad requests.
    for (const Action& action : actions) {
        try {
            action();
        } catch (const std::exception& error) {
            Log::Error("[ADS] A queued action failed: {}", error.what());
        }
    }
    if (_setting.AutoShowInterstitial && _lastInterstitialTime < Now()) {
        ShowInterstitial(nullptr);
        // Moves the time on even if no ad could be shown, so a refused attempt is repeated after a
        // full interval and not in every frame.
        ResetInterstitialDelayTime();
    }
}

} // namespace wf
