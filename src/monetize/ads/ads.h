// The ads facade: it owns the ad providers, checks every request (provider up, ad loaded, time and condition gates),
// may delay a show behind the loading page, and hands every provider's result back on the main thread, through a queue
// that runs once a frame.
//
// The game's ad policy (AdsManager) is its one caller; the gates serve the requests that do not bypass them.
#pragma once

#include "engine/base/event.h"
#include "engine/routine/task.h"
#include "monetize/ads/ads_setting.h"
#include "monetize/framework/executor.h"
#include "monetize/framework/monetization.h"

#include <functional>
#include <map>
#include <mutex>

namespace wf {

struct AdImpression;
struct AdValue;

/// The facade's events. A listener that throws is passed over.
struct ADSCallback {
    static inline Event<const AdValue&> OnAdRevenueAdMob;
    static inline Event<const AdImpression&, AdvertisementType> OnAdRevenueAppLovin;
    static inline Event<AdProviderType> OnAdProviderInitialized;
    static inline Event<AdProviderType, AdvertisementType> OnAdLoaded;
    /// An interstitial or rewarded ad was shown through.
    static inline Event<AdProviderType, AdvertisementType> OnAdDisplayed;
    static inline Event<AdProviderType, AdvertisementType> OnAdClosed;
    static inline Event<AdProviderType> OnAppOpenClosed;
    static inline Event<> OnDelayInvokeStarted;
    static inline Event<> OnDelayInvokeFinished;

    // These raise the events, and keep the facade's clocks.
    static void RaiseAdDisplayed(AdProviderType provider, AdvertisementType type);
    static void RaiseAppOpenClosed(AdProviderType provider);
    template <class... Args, class... Values>
    static void Raise(const Event<Args...>& event, Values&&... values) {
        try {
            event.Raise(std::forward<Values>(values)...);
        } catch (const std::exception&) { // a listener's fault is its own
        }
    }
};

/// One ad service, serving some of the kinds.
class AdProvider : public Object {
public:
    using AdvertisementCallback = std::function<void(bool success)>;

    AdProvider(AdProviderType type) : ProviderType(type) {}
    virtual ~AdProvider() = default;

    void LinkSettings(const MonetizationSettingSO& monetizationSetting, const AdsSettingSO& adsSetting);
    /// True once up; raises OnAdProviderInitialized the first time.
    Task<bool> InitializeAsync();

    virtual bool IsAppOpenLoaded() const = 0;
    virtual Task<bool> InitializeProviderAsync() = 0;
    virtual void ShowAppOpen() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void RequestInterstitial() = 0;
    virtual void ShowInterstitial(AdvertisementCallback callback) = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    virtual void RequestRewardedVideo() = 0;
    virtual void ShowRewardedVideo(AdvertisementCallback callback) = 0;
    virtual bool IsRewardedVideoLoaded() const = 0;

    MonetizationSettingSO MonetizationSetting;
    AdsSettingSO AdsSetting;
    const AdProviderType ProviderType;
    bool IsInitialized = false;
};

class ADS {
public:
    static void Configure(const MonetizationSettingSO& monetizationSetting);
    static bool IsInitialize() { return _isInitialize; }
    static const AdsSettingSO& Setting() { return _setting; }

    static bool IsProviderEnabled(AdProviderType type);
    static bool IsProviderActive(AdProviderType type) { return ProviderOf(type) != nullptr; }
    static bool IsProviderInitialized(AdProviderType type);

    static void EnableBanner();
    static void DisableBanner();
    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();

    /// Answers through the callback, never inside the call but where the facade is off.
    static void ShowInterstitial(AdProvider::AdvertisementCallback callback, bool ignoreCondition = false);
    static void RequestInterstitial();
    static bool IsInterstitialLoaded();
    static bool ValidateInterstitialTime();
    static void ResetInterstitialDelayTime();
    static bool ValidateInterstitialCondition();
    /// Completes the last interstitial request, on the main thread.
    static void ExecuteInterstitialCallback(bool isSuccess);

    static void ShowRewardVideo(AdProvider::AdvertisementCallback callback);
    static void RequestRewardVideo();
    static bool IsRewardVideoLoaded();
    /// Completes the last rewarded request once.
    static void ExecuteRewardVideoCallback(bool isSuccess);

    // App-open ads, shown when the player comes back to the game.
    static bool IsLoadedAppOpen();
    static void ShowAppOpen();
    /// True blocks.
    static bool ValidateShowAppOpen(AdProviderType type);
    static bool ValidateAppOpenTime();
    static bool ValidateAppOpenCondition();
    static void ResetAppOpenDelayTime();
    /// Off while another full-screen ad or a purchase is under way.
    static inline bool AppOpenAvailable = true;

    /// From any thread.
    static void CallEventInMainThread(Action action);
    /// Once a frame.
    static void UpdateProcess();

    /// For tests: forgets the configuration.
    static void Reset();

private:
    static AdProvider* ProviderOf(AdProviderType type);
    static Task<> InitializeProviders();
    /// Shows at once, or after the settings' delay with the loading page up.
    static void ShowAfterDelay(Executor::Run& delayedShow, Action show);

    static inline std::vector<std::unique_ptr<AdProvider>> _adProviders;
    static inline AdsSettingSO _setting;
    /// The enabled providers, in the order of the array.
    static inline std::vector<AdProvider*> _advertisementProviders;
    static inline bool _isConfigure = false;
    static inline float _lastAppOpenTime = 0;
    static inline bool _isBannerActive = false;
    static inline bool _isInitialize = false;
    static inline AdProvider::AdvertisementCallback _interstitialCallback;
    static inline Executor::Run _interstitialDelayedShow = 0;
    static inline float _lastInterstitialTime = 0;
    static inline AdProvider::AdvertisementCallback _rewardedCallback;
    static inline Executor::Run _rewardedDelayedShow = 0;
    static inline bool _waitingForRewardVideoCallback = false;
    static inline std::vector<Action> MainThreadEvents;
    static inline std::mutex _queueLock;
};

} // namespace wf
