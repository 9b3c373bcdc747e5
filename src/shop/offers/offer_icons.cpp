/*
 * Opens the offer popups from lobby icons and plain buttons. Initialize binds a press to the
 * virtual Open, and each icon's ShouldShow works its answer out afresh from the saved stage and,
 * for two of them, the purchase history.
 */
#include "shop/offers/offer_icons.h"

#include "core/main.h"
#include "monetize/iap/iap_group_data.h"
#include "monetize/iap/iap_manager.h"
#include "save/prefs.h"
#include "save/records/play_prefs.h"
#include "shop/offers/ui_popup_offer.h"
#include "stage/ticket/ui_popup_purchase_infinite_time_ticket.h"
#include "ui/base/ui_button.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

int NextStage() {
    return Prefs::Get<PlayPrefs>().Stage.Value();
}

} // namespace

void UI_OfferIcon::Initialize() {
    // The node's own button comes first, then whatever Find gives; with neither, the icon answers
    // no press.
    UI_Button* button = GetNode().Get<UI_Button>() ? GetNode().Get<UI_Button>() : Find<UI_Button>();
    if (button)
        button->SetEvent(this, &UI_OfferIcon::Open);
}

bool UI_PurchaseStarterPackIcon::ShouldShow() const {
    // Stage 13 hides it and stage 14 shows it, as long as the pack is not bought.
    return NextStage() >= 14 && !Main::IAP().CheckPurchaseStatus(StoreId("bpw_starter_pack"));
}

void UI_PurchaseStarterPackIcon::Open() {
    OpenPopupAndSet<UI_Popup_PurchaseStarterPack>();
}

bool UI_PurchaseNoAdsIcon::ShouldShow() const {
    return NextStage() >= 25 && !Main::IAP().IsPurchased(IAPGroupData::NoAdsGroup);
}

void UI_PurchaseNoAdsIcon::Open() {
    OpenPopupAndSet<UI_Popup_RemoveAds>();
}

bool UI_PurchaseInfiniteTimeTicketIcon::ShouldShow() const {
    // There is no purchase check, so buying a ticket does not retire this offer.
    return NextStage() >= 24;
}

void UI_PurchaseInfiniteTimeTicketIcon::Open() {
    OpenPopupAndSet<UI_Popup_PurchaseInfiniteTimeTicket>();
}

void UI_OfferButton::Initialize() {
    UI_Button::Initialize();
    SetEvent(this, &UI_OfferButton::Open);
}

void UI_PurchaseCheerUpPack::Open() {
    if (auto* popup = Main::UI().OpenPopup<UI_Popup_PurchaseCheerUpPack>())
        popup->Set(nullptr, nullptr);
}

} // namespace wf
