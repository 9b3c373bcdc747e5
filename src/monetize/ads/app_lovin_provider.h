// The provider of interstitial, rewarded and banner ads, through the ad mediation service. It keeps one ad of each
// full-screen kind loaded, tries a failed load again after 1, 2, 4 ... seconds, and reports each ad's end to the
// facade.
#pragma once

#include "engine/base/handle.h"
#include "monetize/ads/ads.h"

namespace wf {

class AdMediation;

/// One full-screen kind of the mediation service: its loading, with retries, and its show.
class BaseAppLovinAdvertisement : public Object {
public:
    BaseAppLovinAdvertisement(const MonetizationSettingSO& setting, const AdsSettingSO& adsSetting)
        : _setting(setting), _adsSetting(adsSetting) {}
    virtual ~BaseAppLovinAdvertisement() = default;

    virtual void RegisterEvents() = 0;
    /// Also cancels the pending retries.
    virtual void UnregisterEvents() = 0;
    virtual bool IsLoad(const std::string& unitId) const = 0;
    void Load(const std::string& unitId);
    virtual void Show(const std::string& unitId, Action success, Action failure) = 0;

    /// For tests: how many loads have failed in a row.
    int LoadAttempts() const { return _loadAttempts; }

protected:
    virtual void LoadAd(const std::string& unitId) = 0;
    void OnLoaded(const std::string& unitId);
    void OnFailed(const std::string& unitId, const std::string& error);
    void SafeCancelAndDispose();

    AdMediation& Sdk() const;

    const MonetizationSettingSO _setting;
    const AdsSettingSO _adsSetting;
    Action _successCallback;
    Action _failureCallback;

private:
    void HandleAdFailure(const std::string& unitId);
    void LoadWithNetworkValidation(const std::string& unitId);
    static Task<> LoadAfterCheck(Handle<BaseAppLovinAdvertisement> self, std::string unitId, int generation);
    static Task<> RetryLoadAfterDelay(Handle<BaseAppLovinAdvertisement> self, std::string unitId, float delay,
                                      int generation);

    bool _isLoading = false;
    int _loadAttempts = 0;
    /// The last connectivity check failed.
    bool _isNetworkOnce = false;
    /// Retries and checks of an earlier generation are cancelled.
    int _generation = 0;
};

class AppLovinInterstitial final : public BaseAppLovinAdvertisement {
public:
    using BaseAppLovinAdvertisement::BaseAppLovinAdvertisement;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    bool IsLoad(const std::string& unitId) const override;
    void Show(const std::string& unitId, Action success, Action failure) override;

private:
    void LoadAd(const std::string& unitId) override;
};

class AppLovinReward final : public BaseAppLovinAdvertisement {
public:
    using BaseAppLovinAdvertisement::BaseAppLovinAdvertisement;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    bool IsLoad(const std::string& unitId) const override;
    void Show(const std::string& unitId, Action success, Action failure) override;

private:
    void LoadAd(const std::string& unitId) override;
    void OnShowSuccess();

    bool _hasReceivedReward = false;
};

class AppLovinBanner final : public Object {
public:
    void Load(const std::string& unitId);
    void Show(const std::string& unitId);
    void Hide(const std::string& unitId);
    void Destroy(const std::string& unitId);

private:
    bool _activateBanner = false;
    bool _isCreated = false;
};

class AppLovinProvider final : public AdProvider {
public:
    AppLovinProvider() : AdProvider(AdProviderType::AppLovin) {}

    bool IsAppOpenLoaded() const override { return true; }
    Task<bool> InitializeProviderAsync() override;
    void ShowAppOpen() override {}
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void RequestInterstitial() override;
    void ShowInterstitial(AdvertisementCallback callback) override;
    bool IsInterstitialLoaded() const override;
    void RequestRewardedVideo() override;
    void ShowRewardedVideo(AdvertisementCallback callback) override;
    bool IsRewardedVideoLoaded() const override;

    /// For tests.
    const BaseAppLovinAdvertisement* Interstitial() const { return _interstitial.get(); }

private:
    void OnShown(BaseAppLovinAdvertisement& ad, bool& isRegistered, AdvertisementType type, bool isSuccess);

    std::unique_ptr<AppLovinInterstitial> _interstitial;
    std::unique_ptr<AppLovinBanner> _banner;
    std::unique_ptr<AppLovinReward> _reward;
    bool _isInterstitialEventRegistered = false;
    bool _isRewardEventRegistered = false;
};

} // namespace wf
