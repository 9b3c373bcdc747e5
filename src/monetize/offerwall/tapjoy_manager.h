// The offer wall of the offer-wall service. The player opens it from a lobby icon and does offers there; what they earn
// in the service's currency is taken out of its balance and paid as coins, one coin a unit, with the reward page
// where there is a screen for it.
//
// What has been taken out of the service is owed to the player until its coins are on the disk: a second report adds to
// it, and a page that a scene switch closes unclaimed, or a game that is closed before the claim, pays it at once.
#pragma once

#include "core/manager.h"
#include "lobby/root/lobby_icon.h"
#include "ui/base/ui_button.h"

#include <optional>

namespace wf {

class TapjoyManager final : public ContentManager {
public:
    /// The placement of the wall in the service's account.
    static constexpr char PLACEMENT_OFFERWALL[] = "WKF-Tapjoy-AOS-260421";
    /// Coins for one unit of the service's currency.
    static constexpr int EXCHANGE_RATE = 1;

    bool Initialize() override;
    void Clear() override;

    void RequestOfferwall();
    void ShowOfferwall();

    bool IsConnected() const;
    bool IsOfferwallReady() const { return _isOfferwallReady; }

private:
    void OnConnectSuccess();
    void OnConnectFailed(int code, const std::string& message);
    void OnEarnedCurrency(const std::string& currencyName, int amount);
    void OnRequestSuccess(int placement);
    void OnRequestFailure(int placement, const std::string& error);
    void OnOfferwallReady(int placement);
    void OnOfferwallDismiss(int placement);

    int Owed() const;
    void SetOwed(int coins);
    /// What is owed and not yet paid in this run.
    int Unpaid() const { return Owed() - _paidUnsettled; }
    /// Pays what is owed straight into the coins.
    void CreditOwed();
    /// Crosses coins that have been paid off what is owed, once they are on the disk.
    void Settle(int paid);

    std::optional<int> _offerwallPlacement;
    bool _isOfferwallReady = false;
    /// Paid in this run, but still owed on the disk: the disk has not taken the coins yet.
    int _paidUnsettled = 0;
};

/// The lobby's way to the offer wall, from stage 19 on.
class UI_TapjoyIcon final : public UI_Button, public ILobbyIcon {
public:
    void Set() override {}
    bool ShouldShow() const override;

private:
    void Initialize() override;
    void OnButtonClick();
};

} // namespace wf
