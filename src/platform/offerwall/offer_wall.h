// The offer-wall service: a full-screen list of offers from other apps, whose completion earns the service's own
// currency. It connects by itself when the game starts. Every event comes on the main thread.
#pragma once

#include "engine/base/event.h"
#include "platform/services/stand_in.h"
#include "platform/services/stand_in_card.h"

namespace wf {

class OfferWall {
public:
    /// Names one placement: a place in the game where the wall can be shown.
    using Placement = int;

    virtual ~OfferWall() = default;

    virtual bool IsConnected() const = 0;
    /// The player's answers in the consent dialog; nothing is assumed.
    virtual void SetPrivacy(bool isSubjectToGdpr, bool hasUserConsent, bool isBelowConsentAge) = 0;

    virtual Placement CreatePlacement(const std::string& name) = 0;
    virtual void RequestContent(Placement placement) = 0;
    virtual bool IsContentAvailable(Placement placement) const = 0;
    virtual void ShowContent(Placement placement) = 0;

    virtual void GetCurrencyBalance() = 0;
    virtual void SpendCurrency(int amount) = 0;

    Event<> OnConnectSuccess;
    Event<int, const std::string&> OnConnectFailure;
    /// The currency's name and the amount earned since the last report.
    Event<const std::string&, int> OnEarnedCurrency;
    Event<Placement> OnRequestSuccess;
    Event<Placement, const std::string&> OnRequestFailure;
    Event<Placement> OnContentReady;
    Event<Placement> OnContentDismissed;
};

/// The wall is a list of three made-up offers, each done with a tap; what they earn is reported when the wall closes.
/// Told "fail", it neither connects nor loads; "never", it does not answer.
class OfferWallStandIn : public OfferWall, StandIn {
public:
    static constexpr int kOffers[] = {60, 120, 300};

    OfferWallStandIn() : StandIn("offerwall") {}

    bool IsConnected() const override;
    void SetPrivacy(bool isSubjectToGdpr, bool hasUserConsent, bool isBelowConsentAge) override;
    Placement CreatePlacement(const std::string& name) override;
    void RequestContent(Placement placement) override;
    bool IsContentAvailable(Placement placement) const override { return _loaded.contains(placement); }
    void ShowContent(Placement placement) override;
    void GetCurrencyBalance() override;
    void SpendCurrency(int amount) override;

private:
    void ConnectOnce() const;
    void CompleteOffer(int index);
    void Dismiss(Placement placement);

    mutable bool _isConnecting = false;
    mutable bool _isConnected = false;
    Placement _lastPlacement = 0;
    std::set<Placement> _loaded;
    /// Earned and not yet reported, and the balance that the service keeps.
    int _unreported = 0;
    int _balance = 0;
    StandInCard _card;
};

} // namespace wf
