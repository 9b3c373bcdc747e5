// The lobby's buttons for the offers: each opens its popup, and says when it would like to be shown.
#pragma once

#include "core/main.h"
#include "lobby/root/lobby_icon.h"
#include "shop/offers/ui_popup_offer.h"
#include "ui/base/ui.h"
#include "ui/base/ui_button.h"
#include "ui/screens/ui_manager.h"

namespace wf {

/// Opens a popup and fills it, as a press of its button does.
template <class Popup>
void OpenPopupAndSet() {
    if (Popup* popup = Main::UI().OpenPopup<Popup>())
        popup->Set();
}

/// The base: it opens its popup when pressed.
class UI_OfferIcon : public UI, public ILobbyIcon {
public:
    void Set() override {}

protected:
    void Initialize() override;
    virtual void Open() = 0;
};

/// From stage 14, until the starter pack is bought. It makes way first on a crowded bar.
class UI_PurchaseStarterPackIcon final : public UI_OfferIcon {
public:
    bool ShouldShow() const override;
    int Priority() const override { return 1; }

private:
    void Open() override;
};

/// From stage 25, until the ads are removed.
class UI_PurchaseNoAdsIcon final : public UI_OfferIcon {
public:
    bool ShouldShow() const override;

private:
    void Open() override;
};

/// From stage 24.
class UI_PurchaseInfiniteTimeTicketIcon final : public UI_OfferIcon {
public:
    bool ShouldShow() const override;

private:
    void Open() override;
};

// ---- Buttons with no rule of their own: they show wherever a screen puts them, as the store's tiles.

/// Opens its popup when pressed.
class UI_OfferButton : public UI_Button {
protected:
    void Initialize() override;
    virtual void Open() = 0;
};

class UI_PurchaseChristmasPack final : public UI_OfferButton {
    void Open() override { OpenPopupAndSet<UI_Popup_PurchaseChristmasPack>(); }
};

class UI_PurchaseChristmasParty final : public UI_OfferButton {
    void Open() override { OpenPopupAndSet<UI_Popup_PurchaseChristmasParty>(); }
};

class UI_PurchaseHalloweenPack final : public UI_OfferButton {
    void Open() override { OpenPopupAndSet<UI_Popup_PurchaseHalloweenPack>(); }
};

class UI_PurchaseNewYearPack final : public UI_OfferButton {
    void Open() override { OpenPopupAndSet<UI_Popup_PurchaseNewYearPack>(); }
};

/// Outside a stage there is no failure to finish or panel to return to: it opens with nothing to call back.
class UI_PurchaseCheerUpPack final : public UI_OfferButton {
    void Open() override;
};

} // namespace wf
