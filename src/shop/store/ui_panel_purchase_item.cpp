/*
 * Sells a booster for the coins held in CurrencyPrefs. Set looks up the offer, fills the texts and
 * arms the button; the next press either takes the price, raises the booster's counter and plays
 * the collect effect, or sends the player to the store. Until Set has run the button does nothing,
 * and each Set allows one press.
 */
#include "shop/store/ui_panel_purchase_item.h"

#include "core/def.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "monetize/analytics/event_manager.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/play_prefs.h"
#include "shop/store/ui_panel_store.h"
#include "stage/boosters/item_manager.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_image.h"
#include "ui/base/ui_text.h"
#include "ui/rewards/item_collector.h"
#include "ui/screens/ui_manager.h"

#include <fmt/format.h>

namespace wf {
namespace {

// The counter is a pointer to a member of CurrencyPrefs, so OnItemReceived can raise the right
// count without choosing by type again.
struct BoosterOffer {
    int price;
    int quantity;
    CollectorItemType collected;
    PrefValue<int> CurrencyPrefs::*counter;
};

/// The Clock sells three for its price; the others one each.
BoosterOffer OfferOf(ItemType type) {
    switch (type) {
    case ItemType::Balloon:
        return {Def::CURRENCY_ITEM_BALLOON, 1, CollectorItemType::Balloon, &CurrencyPrefs::Balloon};
    case ItemType::Churu:
        return {Def::CURRENCY_ITEM_CHURU, 1, CollectorItemType::Churu, &CurrencyPrefs::Churu};
    case ItemType::Rocket:
        return {Def::CURRENCY_ITEM_ROCKET, 1, CollectorItemType::Rocket, &CurrencyPrefs::Rocket};
    // A type without a case of its own lands here and is sold as three Clocks, so a new booster
    // needs its own case.
    default:
        return {Def::CURRENCY_ITEM_CLOCK, 3, CollectorItemType::Clock, &CurrencyPrefs::Clock};
    }
}

} // namespace

void UI_Panel_PurchaseItem::Initialize() {
    _imgIcon = Need<UI_Image>("imgIcon");
    _txtItemName = Need<UI_Text>("txtItemName");
    _txtDescription = Need<UI_Text>("txtDescription");
    _txtPrice = Need<UI_Text>("txtPrice");
    _txtQuantity = Need<UI_Text>("txtQuantity");
    Need<UI_Button>("btnPurchase")->SetEvent(this, &UI_Panel_PurchaseItem::OnButtonPurchase);
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Panel_PurchaseItem::Close);
    // Read from the layout before SetText can turn the price red, so that the normal colour can be
    // put back.
    _defaultPriceColor = _txtPrice->GetColor();
}

void UI_Panel_PurchaseItem::Set(ItemType type) {
    _type = type;
    _currency = &Prefs::Get<CurrencyPrefs>();
    const BoosterOffer offer = OfferOf(type);
    const std::string_view name = NameOf(type);
    _imgIcon->SetSprite(ItemManager::GetSprite(type));
    _txtItemName->SetText(Main::Locale().Get("Guide", name));
    _txtDescription->SetText(Main::Locale().Get("Guide", fmt::format("{}Desc", name)));
    _price = offer.price;
    _quantity = offer.quantity;
    _txtPrice->SetText(fmt::format("{}", _price));
    _txtQuantity->SetText(fmt::format("x{}", _quantity));
    SetText();
    _currency->Currency.OnValueChanged.Add(this, &UI_Panel_PurchaseItem::SetText);
    _isArmed = true;
}

void UI_Panel_PurchaseItem::SetText() {
    // Coins equal to the price are enough: at a price of 100, 99 coins show red and 100 do not.
    // OnButtonPurchase uses the same comparison.
    _txtPrice->SetColor(_currency->Currency.Value() < _price ? InsufficientColor : _defaultPriceColor);
}

void UI_Panel_PurchaseItem::OnButtonPurchase() {
    // Reads the flag and clears it in one step, so a second press while the collect effect still
    // runs neither pays nor gives again.
    if (!std::exchange(_isArmed, false))
        return;
    if (_currency->Currency.Value() < _price) {
        if (UI_Panel_Store* store = Main::UI().OpenPanel<UI_Panel_Store>()) {
            store->Set();
            // Captures the type and not this panel, which closes below, so the callback does not
            // need the panel to exist when the store closes.
            store->OnClosed.Add([type = _type] {
                if (UI_Panel_PurchaseItem* panel = Main::UI().OpenPanel<UI_Panel_PurchaseItem>())
                    panel->Set(type);
            });
        }
        Close();
        return SetText();
    }
    // Coins and counter change before the effect starts, so the purchase does not depend on the
    // effect finishing.
    _currency->Currency.SetValue(_currency->Currency.Value() - _price);
    _currency->Currency.DisplayValueSync();
    OnItemReceived();

    const BoosterOffer offer = OfferOf(_type);
    ItemCollector::Collect({offer.collected, _quantity}, _imgIcon->GetNode().WorldPosition(),
                           {.direction = CollectorMoveDirection::Bottom, .onCompleted = [self = Handle(this)] {
                                if (self)
                                    self->Close();
                            }});
    const std::string_view name = NameOf(_type);
    std::string itemId(name);
    // std::tolower is undefined for negative values other than EOF, hence the unsigned char.
    // "Clock" becomes "clock"; product_id above keeps its capitals.
    std::ranges::transform(itemId, itemId.begin(), [](unsigned char c) { return std::tolower(c); });
    const int stage = Prefs::Get<PlayPrefs>().Stage.Value();
    EventManager& events = Main::Event();
    events.SendEvent("te_buy_item", {{"product_id", name}, {"currency_type", "coin"}, {"price", _price}});
    events.SendToBoth("bpw_item_purchase_gold",
                      {{"level", stage}, {"item_id", itemId}, {"gold_cost", _price}, {"source", "ingame"}});
    SetText();
}

void UI_Panel_PurchaseItem::OnItemReceived() {
    PrefValue<int>& counter = _currency->*OfferOf(_type).counter;
    counter.SetValue(counter.Value() + _quantity);
}

void UI_Panel_PurchaseItem::OnDisable() {
    // Null if the panel is disabled without ever having been Set; no handler was added then.
    if (_currency)
        _currency->Currency.OnValueChanged.Remove(this);
    UI_Panel::OnDisable();
}

} // namespace wf
