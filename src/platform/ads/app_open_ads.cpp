/*
 * Plays the app-open ad service with one held ad: Load sets the held flag, ShowAd opens the card,
 * and Close drops the ad and reports it closed. Once initialized, it also turns minimizing and
 * restoring the game into app state events.
 */
#include "platform/ads/app_open_ads.h"

#include "engine/base/json.h"
#include "engine/runtime/runtime.h"
#include "platform/main_thread_queue.h"
#include "platform/services/stand_in_art.h"

namespace wf {
namespace {

const AdValue kPaid{2500, "USD", AdValuePrecision::Estimated};

} // namespace

void AppOpenAdsStandIn::Initialize(std::function<void(bool hasStatus)> onDone) {
    Record("Initialize");
    Answer([this, onDone](bool ok) {
        // Registers the listener on the first success only, so initializing again does not report
        // each state change twice.
        if (ok && !std::exchange(_isListening, true)) {
            Runtime::OnMinimizedChanged.Add([this](bool isMinimized) {
                OnAppStateChanged(isMinimized ? AppState::Background : AppState::Foreground);
            });
        }
        onDone(ok);
    });
}

void AppOpenAdsStandIn::Load(const std::string& unitId, std::function<void(std::optional<std::string> error)> onDone) {
    Record("Load", {{"unit", unitId}});
    Answer([this, onDone](bool ok) {
        _isHeld = ok;
        onDone(ok ? std::nullopt : std::optional<std::string>("No fill"));
    });
}

void AppOpenAdsStandIn::DestroyAd() {
    _isHeld = false;
}

void AppOpenAdsStandIn::ShowAd() {
    Record("Show");
    if (!CanShowAd()) {
        MainThreadQueue::Post([this] { OnShowFailed("No ad is held"); });
        return;
    }
    _card.Open(StandInArt::kAdCard);
    _card.SetText("txtKind", StandInCard::Text(StandInArt::kAppOpen));
    _card.SetText("txtTimer", StandInCard::Text(StandInArt::kWelcomeBack));
    _card.SetShown("imgReward", false);
    _card.OnClick("btnCloseAd", [this] { Close(); });
    MainThreadQueue::Post([this] { OnPaid(kPaid); });
    // In this mode the card closes itself after a second; otherwise it waits for the button.
    if (Mode() == ServiceMode::Ok)
        MainThreadQueue::PostAfter(1, [this] { Close(); });
}

void AppOpenAdsStandIn::Close() {
    // The button and the timer can both call this. The second call finds the card closed and does
    // not report OnClosed again.
    if (!_card.IsOpen())
        return;
    Record("AdClosed");
    _card.Close();
    _isHeld = false;
    MainThreadQueue::Post([this] { OnClosed(); });
}

} // namespace wf
