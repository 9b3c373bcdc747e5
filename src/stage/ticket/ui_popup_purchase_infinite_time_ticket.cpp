/*
 * Runs the ticket shop popup. Initialize wires what lasts for the popup's lifetime, and Set
 * refreshes the buttons and the count and listens for a purchase until OnDisable. On a first visit
 * the info page opens too, and closing it leads to GetFirstReward, which marks the guide as seen
 * and hands over one ticket.
 */
#include "stage/ticket/ui_popup_purchase_infinite_time_ticket.h"

#include "core/def.h"
#include "monetize/iap/iap.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/guide_prefs.h"
#include "shop/widgets/ui_iap_button.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_text.h"
#include "ui/rewards/item_util.h"
#include "ui/widgets/ui_info_page.h"

namespace wf {

void UI_Popup_PurchaseInfiniteTimeTicket::Initialize() {
    _infoPage = Need<UI_InfoPage>();
    _purchaseButtons = GetNode().FindAll<UI_IAPButton>();
    Need<UI_Button>("Popup/btnClose")->SetEvent(this, &UI_Popup_PurchaseInfiniteTimeTicket::Close);
    Need<UI_Button>("btnInfo")->SetEvent(this, &UI_Popup_PurchaseInfiniteTimeTicket::OnInfoButton);
    // Keeps the count current while the popup is open, for instance when the gift arrives. Added
    // here, not in Set, because Initialize runs once.
    Prefs::Get<CurrencyPrefs>().InfiniteTimeTicket.OnValueChanged.Add(this,
                                                                      &UI_Popup_PurchaseInfiniteTimeTicket::ShowOwned);
}

// The purchase event is shared, so a popup that kept listening would react to purchases made after
// it was hidden.
void UI_Popup_PurchaseInfiniteTimeTicket::OnDisable() {
    IAPCallback::OnPurchaseCompleted.Remove(this);
    UI_Popup::OnDisable();
}

void UI_Popup_PurchaseInfiniteTimeTicket::Set() {
    for (UI_IAPButton* button : _purchaseButtons)
        button->Set();
    // Whatever was bought, the popup has done its work.
    IAPCallback::OnPurchaseCompleted.Add(this, [this](const Sku&) { Close(); });
    // The listener from Initialize reports changes only, so the starting count has to be written
    // here.
    ShowOwned();

    const bool isFirstVisit = !Prefs::Get<GuidePrefs>().GetGuide(Def::GUIDE_NAME_INFINITETIMETICKET);
    // Set both ways, because a reused popup may still have the page open from its last use.
    _infoPage->SetShown(isFirstVisit);
    if (isFirstVisit)
        _infoPage->OnClose.Add(this, &UI_Popup_PurchaseInfiniteTimeTicket::GetFirstReward);
}

void UI_Popup_PurchaseInfiniteTimeTicket::ShowOwned() {
    Need<UI_Text>("txtOwned")->SetText(Prefs::Get<CurrencyPrefs>().InfiniteTimeTicket.Value());
}

void UI_Popup_PurchaseInfiniteTimeTicket::OnInfoButton() {
    _infoPage->SetShown(true);
}

void UI_Popup_PurchaseInfiniteTimeTicket::GetFirstReward() {
    // The info button can open the same page again, and closing it then must not come back here.
    _infoPage->OnClose.Remove(this);
    // Marked as given only with the ticket: a game closed over the explanation explains again, and gives. One player
    // gets one, however many of these popups explained it.
    GuidePrefs& guides = Prefs::Get<GuidePrefs>();
    if (guides.GetGuide(Def::GUIDE_NAME_INFINITETIMETICKET))
        return;
    // Marked before the gift is handed over, so anything that runs during the handover already
    // finds the guide seen.
    guides.SetGuide(Def::GUIDE_NAME_INFINITETIMETICKET, true);
    ItemUtil::SaveWithItemsData({CollectorItemType::InfiniteTimeTicket, 1}, GetRect().WorldPosition());
}

} // namespace wf
