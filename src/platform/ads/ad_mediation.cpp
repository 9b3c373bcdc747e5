/*
 * Plays the ad mediation service with cards on the screen. A load puts the unit id into the ready
 * set, a show takes it out and opens the card, Tick counts the card down, and CloseCard ends it
 * and reports OnHidden. Interstitials and rewarded ads share this path and are told apart by the
 * address of their event set. One full-screen card can be up at a time; the banner and the consent
 * dialog have cards of their own.
 */
#include "platform/ads/ad_mediation.h"

#include "engine/base/json.h"
#include "platform/main_thread_queue.h"
#include "platform/services/stand_in_art.h"
#include "platform/settings.h"

namespace wf {
namespace {

/// Where the stand-in says the player is; "DE" and the like bring the consent dialog.
constexpr std::string_view kCountrySetting = "StandIn.Country";
constexpr std::string_view kCountries[] = {"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI",
                                           "FR", "GB", "GR", "HR", "HU", "IE", "IT", "LT", "LU", "LV",
                                           "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "NO", "IS"};
/// What one impression is said to have earned.
constexpr double kInterstitialRevenue = 0.0125;
constexpr double kRewardedRevenue = 0.0210;
constexpr double kBannerRevenue = 0.0004;

AdImpression ImpressionOf(const std::string& unitId, std::string_view format, double revenue) {
    return {"StandIn", unitId, "", std::string(format), revenue};
}

} // namespace

void AdMediationStandIn::Start() {
    Record("Start");
    // Or-ing keeps an earlier successful start when a later one fails.
    Answer([this](bool ok) { _isStarted |= ok; });
}

void AdMediationStandIn::SetVerboseLogging(bool isVerbose) {
    Record("SetVerboseLogging", {{"verbose", isVerbose}});
}

void AdMediationStandIn::SetExtraParameter(std::string key, std::string value) {
    Record("SetExtraParameter", {{"key", key}, {"value", value}});
}

void AdMediationStandIn::SetTestDeviceAdvertisingIds(std::vector<std::string> ids) {
    Record("SetTestDeviceAdvertisingIds", {{"ids", ids}});
}

std::string AdMediationStandIn::CountryCode() const {
    return _isStarted ? Settings::GetString(kCountrySetting, "US") : "";
}

bool AdMediationStandIn::IsGdprRegion() const {
    // Before the start the country is empty and matches nothing, so the answer is false until
    // then.
    return std::ranges::find(kCountries, CountryCode()) != std::end(kCountries);
}

void AdMediationStandIn::ShowConsentDialog(std::function<void(std::string error)> onDone) {
    Record("ShowConsentDialog");
    // Only the Ask mode puts the question to the player; otherwise the service's success or
    // failure stands for the answer.
    if (Mode() != ServiceMode::Ask) {
        Answer([this, onDone](bool ok) {
            _hasConsent = ok;
            onDone(ok ? "" : "The consent service is unavailable");
        });
        return;
    }
    _onConsent = std::move(onDone);
    _consentCard.Open(StandInArt::kConsent);
    _consentCard.OnClick("btnAgree", [this] { AnswerConsent(true); });
    _consentCard.OnClick("btnDecline", [this] { AnswerConsent(false); });
}

void AdMediationStandIn::AnswerConsent(bool hasConsent) {
    Record("ConsentAnswered", {{"consent", hasConsent}});
    _hasConsent = hasConsent;
    _consentCard.Close();
    // A refusal also gives an empty error, which means only that the dialog worked; the answer
    // itself is in HasUserConsent. Taking the action out first keeps a second click from reporting
    // again.
    if (auto onDone = std::exchange(_onConsent, nullptr))
        MainThreadQueue::Post([onDone] { onDone(""); });
}

void AdMediationStandIn::SetMuted(bool isMuted) {
    Record("SetMuted", {{"muted", isMuted}});
}

void AdMediationStandIn::Load(FullScreenEvents& events, std::string_view call, const std::string& unitId) {
    Record(call, {{"unit", unitId}});
    Answer([this, &events, unitId](bool ok) {
        if (!ok)
            return events.OnLoadFailed(unitId, "No fill");
        // Marked ready before the event, so that a handler can show the ad straight away.
        _ready.insert(unitId);
        events.OnLoaded(unitId);
    });
}

void AdMediationStandIn::Show(FullScreenEvents& events, std::string_view call, const std::string& unitId) {
    Record(call, {{"unit", unitId}});
    // A refused show leaves a loaded unit in the ready set, so it can be shown later.
    if (Mode() == ServiceMode::Fail || !_ready.contains(unitId) || _showing) {
        MainThreadQueue::PostAfter(Delay(),
                                   [&events, unitId] { events.OnDisplayFailed(unitId, "The ad cannot be shown"); });
        return;
    }
    // One load is good for one show; the unit must be loaded again after this.
    _ready.erase(unitId);
    _showing = &events;
    _showingUnit = unitId;
    _isRewardEarned = false;
    ++_showCount;

    const bool isRewarded = &events == &Rewarded;
    _card.Open(StandInArt::kAdCard);
    _card.SetText("txtKind", StandInCard::Text(isRewarded ? StandInArt::kRewarded : StandInArt::kInterstitial));
    _card.SetShown("imgReward", false);
    _card.OnClick("btnCloseAd", [this] { CloseCard(); });
    const AdImpression paid =
        ImpressionOf(unitId, isRewarded ? "REWARDED" : "INTER", isRewarded ? kRewardedRevenue : kInterstitialRevenue);
    MainThreadQueue::Post([&events, unitId, paid] { events.OnRevenuePaid(unitId, paid); });
    Tick(static_cast<int>(kWatchSeconds));
}

void AdMediationStandIn::Tick(int secondsLeft) {
    if (!_showing)
        return;
    const bool isRewarded = _showing == &Rewarded;
    if (secondsLeft > 0) {
        _card.SetText("txtTimer", StandInCard::Text(isRewarded ? StandInArt::kRewardIn : StandInArt::kAdEndsIn,
                                                    std::to_string(secondsLeft)));
        // The count changes at each show and each close. A tick posted during show 1 finds 2 after
        // the close, or 3 once another ad is up, and stops.
        MainThreadQueue::PostAfter(1, [this, show = _showCount, secondsLeft] {
            if (show == _showCount)
                Tick(secondsLeft - 1);
        });
        return;
    }
    _card.SetText("txtTimer", StandInCard::Text(isRewarded ? StandInArt::kRewardEarned : StandInArt::kAdOver));
    // The reward is paid when the countdown from 5 reaches 0, while the card is still open, so it
    // comes before OnHidden. A card closed at 2 pays nothing.
    if (isRewarded && !std::exchange(_isRewardEarned, true)) {
        _card.SetShown("imgReward", true);
        Rewarded.OnRewardReceived(_showingUnit);
    }
    if (Mode() == ServiceMode::Ok)
        CloseCard();
}

void AdMediationStandIn::CloseCard() {
    if (!_showing)
        return;
    // An interstitial always counts as watched, a rewarded ad only once its reward is earned.
    // Recorded first, because the next step clears _showing.
    Record("AdClosed", {{"unit", _showingUnit}, {"watched", _isRewardEarned || _showing == &Interstitial}});
    FullScreenEvents& events = *std::exchange(_showing, nullptr);
    ++_showCount;
    _card.Close();
    // The unit id is copied, since another show may replace _showingUnit during the delay.
    MainThreadQueue::PostAfter(Delay(), [&events, unitId = _showingUnit] { events.OnHidden(unitId); });
}

void AdMediationStandIn::CreateBanner(const std::string& unitId) {
    Record("CreateBanner", {{"unit", unitId}});
    _banners.insert(unitId);
}

void AdMediationStandIn::ShowBanner(const std::string& unitId) {
    Record("ShowBanner", {{"unit", unitId}});
    // A banner already on screen earns no second impression; one shown again after being hidden
    // does.
    if (!_banners.contains(unitId) || _bannerCard.IsOpen())
        return;
    _bannerCard.Open(StandInArt::kBanner);
    const AdImpression paid = ImpressionOf(unitId, "BANNER", kBannerRevenue);
    MainThreadQueue::Post([this, unitId, paid] { OnBannerRevenuePaid(unitId, paid); });
}

// The unit stays created, so ShowBanner can bring it back. After DestroyBanner it needs
// CreateBanner first.
void AdMediationStandIn::HideBanner(const std::string& unitId) {
    Record("HideBanner", {{"unit", unitId}});
    _bannerCard.Close();
}

void AdMediationStandIn::DestroyBanner(const std::string& unitId) {
    Record("DestroyBanner", {{"unit", unitId}});
    _banners.erase(unitId);
    _bannerCard.Close();
}

} // namespace wf
