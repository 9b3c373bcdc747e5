// The ad mediation service: interstitial, rewarded and banner ads by unit id, the consent dialog, and the country that
// the service placed the player in. Every event comes on the main thread, after the call that caused it.
#pragma once

#include "platform/sdk/sdk.h"

#include "engine/base/event.h"
#include "platform/services/stand_in_card.h"

#include <map>
#include <vector>

namespace wf {

/// A paid impression, as the service reports it.
struct AdImpression {
    std::string networkName;
    std::string adUnitId;
    std::string placement;
    std::string adFormat;
    /// In US dollars.
    double revenue = 0;
};

class AdMediation : public Sdk {
public:
    /// Only read before Start.
    virtual void SetVerboseLogging(bool isVerbose) = 0;
    virtual void SetExtraParameter(std::string key, std::string value) = 0;
    virtual void SetTestDeviceAdvertisingIds(std::vector<std::string> ids) = 0;

    /// Known once started; empty before.
    virtual std::string CountryCode() const = 0;
    /// Whether the player lives where consent must be asked for.
    virtual bool IsGdprRegion() const = 0;
    /// Answers with an empty error once the player has answered.
    virtual void ShowConsentDialog(std::function<void(std::string error)> onDone) = 0;
    // The player's answers; nothing is assumed before there are any.
    virtual bool HasUserConsent() const = 0;
    virtual bool IsAgeRestrictedUser() const = 0;

    // Interstitials and rewarded ads: one ad at a time per unit.
    virtual void LoadInterstitial(const std::string& unitId) = 0;
    virtual bool IsInterstitialReady(const std::string& unitId) const = 0;
    virtual void ShowInterstitial(const std::string& unitId) = 0;
    virtual void LoadRewarded(const std::string& unitId) = 0;
    virtual bool IsRewardedReady(const std::string& unitId) const = 0;
    virtual void ShowRewarded(const std::string& unitId) = 0;
    virtual void SetMuted(bool isMuted) = 0;

    // The banner, at the bottom of the screen.
    virtual void CreateBanner(const std::string& unitId) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
    virtual void DestroyBanner(const std::string& unitId) = 0;

    /// A full-screen ad of either kind. Each takes the unit id.
    struct FullScreenEvents {
        Event<const std::string&> OnLoaded;
        Event<const std::string&, const std::string&> OnLoadFailed;
        /// Shown and then closed by the player: the end of every ad that could be shown.
        Event<const std::string&> OnHidden;
        Event<const std::string&, const std::string&> OnDisplayFailed;
        Event<const std::string&, const AdImpression&> OnRevenuePaid;
        /// Rewarded ads only: watched long enough, before OnHidden.
        Event<const std::string&> OnRewardReceived;
    };
    FullScreenEvents Interstitial;
    FullScreenEvents Rewarded;
    Event<const std::string&, const AdImpression&> OnBannerRevenuePaid;
};

/// Ads are cards that say what they are: an interstitial can be closed at once, a rewarded ad pays once it has been
/// watched for kWatchSeconds. Told "ok", a card watches itself out; "fail" makes loads and shows fail; "never" leaves
/// loads and the start unanswered. A card on screen always ends in OnHidden, so no request is left hanging.
class AdMediationStandIn : public AdMediation, StandIn {
public:
    static constexpr float kWatchSeconds = 5;

    AdMediationStandIn() : StandIn("ads") {}

    void Start() override;
    bool IsStarted() const override { return _isStarted; }
    void SetVerboseLogging(bool isVerbose) override;
    void SetExtraParameter(std::string key, std::string value) override;
    void SetTestDeviceAdvertisingIds(std::vector<std::string> ids) override;

    std::string CountryCode() const override;
    bool IsGdprRegion() const override;
    void ShowConsentDialog(std::function<void(std::string error)> onDone) override;
    bool HasUserConsent() const override { return _hasConsent; }
    bool IsAgeRestrictedUser() const override { return false; }

    void LoadInterstitial(const std::string& unitId) override { Load(Interstitial, "LoadInterstitial", unitId); }
    bool IsInterstitialReady(const std::string& unitId) const override { return _ready.contains(unitId); }
    void ShowInterstitial(const std::string& unitId) override { Show(Interstitial, "ShowInterstitial", unitId); }
    void LoadRewarded(const std::string& unitId) override { Load(Rewarded, "LoadRewarded", unitId); }
    bool IsRewardedReady(const std::string& unitId) const override { return _ready.contains(unitId); }
    void ShowRewarded(const std::string& unitId) override { Show(Rewarded, "ShowRewarded", unitId); }
    void SetMuted(bool isMuted) override;

    void CreateBanner(const std::string& unitId) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;
    void DestroyBanner(const std::string& unitId) override;

private:
    void Load(FullScreenEvents& events, std::string_view call, const std::string& unitId);
    void Show(FullScreenEvents& events, std::string_view call, const std::string& unitId);
    void Tick(int secondsLeft);
    void CloseCard();
    void AnswerConsent(bool hasConsent);

    bool _isStarted = false;
    bool _hasConsent = false;
    std::set<std::string, std::less<>> _ready;
    std::set<std::string, std::less<>> _banners;

    // The ad on screen.
    StandInCard _card;
    FullScreenEvents* _showing = nullptr;
    std::string _showingUnit;
    bool _isRewardEarned = false;
    /// Counts the shows, so that a late tick of an earlier card does nothing.
    int _showCount = 0;

    StandInCard _bannerCard;
    StandInCard _consentCard;
    std::function<void(std::string)> _onConsent;
};

} // namespace wf
