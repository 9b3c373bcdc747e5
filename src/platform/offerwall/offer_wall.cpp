/*
 * Plays an offer wall locally: it hands out placements, loads them, shows a card of offers and
 * keeps the currency earned. A placement has to be requested and loaded before ShowContent opens
 * anything, and showing uses the load up. Tapped offers add to two sums, the lasting balance and
 * the amount not yet reported, and the second is paid out through OnEarnedCurrency when the card
 * is dismissed.
 */
#include "platform/offerwall/offer_wall.h"

#include "engine/base/json.h"
#include "platform/main_thread_queue.h"
#include "platform/services/stand_in_art.h"

namespace wf {

bool OfferWallStandIn::IsConnected() const {
    ConnectOnce();
    return _isConnected;
}

void OfferWallStandIn::ConnectOnce() const {
    // The flag stays set whatever the answer, so there is one attempt for the life of the object.
    // The first IsConnected therefore starts the connection and still returns false.
    if (std::exchange(_isConnecting, true))
        return;
    Record("Connect");
    Answer([this](bool ok) {
        _isConnected = ok;
        if (ok)
            OnConnectSuccess();
        else
            OnConnectFailure(-1, "The offer wall cannot be reached");
    });
}

void OfferWallStandIn::SetPrivacy(bool isSubjectToGdpr, bool hasUserConsent, bool isBelowConsentAge) {
    ConnectOnce();
    Record("SetPrivacy", {{"gdpr", isSubjectToGdpr}, {"consent", hasUserConsent}, {"below_age", isBelowConsentAge}});
}

OfferWall::Placement OfferWallStandIn::CreatePlacement(const std::string& name) {
    Record("CreatePlacement", {{"name", name}});
    return ++_lastPlacement;
}

void OfferWallStandIn::RequestContent(Placement placement) {
    Record("RequestContent", {{"placement", placement}});
    Answer([this, placement](bool ok) {
        if (!ok)
            return OnRequestFailure(placement, "No content");
        // Marked as loaded before the events are raised, so a handler that asks IsContentAvailable
        // or calls ShowContent finds the content there.
        _loaded.insert(placement);
        OnRequestSuccess(placement);
        OnContentReady(placement);
    });
}

void OfferWallStandIn::ShowContent(Placement placement) {
    Record("ShowContent", {{"placement", placement}});
    if (!_loaded.erase(placement))
        return;
    _card.Open(StandInArt::kOfferWall);
    for (int index = 0; index < static_cast<int>(std::size(kOffers)); ++index) {
        const std::string offer = "Offer" + std::to_string(index);
        _card.SetText(offer + "/txtReward", std::to_string(kOffers[index]));
        _card.OnClick(offer + "/btnDo", [this, index] { CompleteOffer(index); });
    }
    _card.OnClick("btnCloseWall", [this, placement] { Dismiss(placement); });
}

void OfferWallStandIn::CompleteOffer(int index) {
    Record("OfferCompleted", {{"reward", kOffers[index]}});
    // Offers 0 and 2 together add 60 + 300 = 360 to both sums.
    _unreported += kOffers[index];
    _balance += kOffers[index];
    const std::string offer = "Offer" + std::to_string(index);
    _card.SetShown(offer + "/btnDo", false);
    _card.SetShown(offer + "/imgDone", true);
}

void OfferWallStandIn::Dismiss(Placement placement) {
    Record("Dismissed");
    _card.Close();
    MainThreadQueue::Post([this, placement] {
        OnContentDismissed(placement);
        // The sum is set to zero before the event goes out, so no amount is reported twice.
        // Closing the wall with nothing earned raises no event.
        if (const int earned = std::exchange(_unreported, 0); earned > 0)
            OnEarnedCurrency("Paws", earned);
    });
}

void OfferWallStandIn::GetCurrencyBalance() {
    Record("GetCurrencyBalance", {{"balance", _balance}});
}

void OfferWallStandIn::SpendCurrency(int amount) {
    Record("SpendCurrency", {{"amount", amount}});
    _balance = std::max(0, _balance - amount);
}

} // namespace wf
