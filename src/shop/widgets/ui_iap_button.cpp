/*
 * Shows the price of one product and starts its purchase on a press. Set chooses the product,
 * draws the price, claims the product's entry in a map shared by all these buttons, and
 * subscribes; OnDisable unsubscribes and gives the entry up. Several buttons can show the same
 * product at once, so only the one holding the entry announces the completed purchase.
 */
#include "shop/widgets/ui_iap_button.h"

#include "core/main.h"
#include "engine/base/frame_clock.h"
#include "engine/scene/attributes.h"
#include "monetize/iap/iap.h"
#include "monetize/iap/iap_manager.h"
#include "shop/store/ui_store.h"
#include "ui/base/ui_text.h"

#include <fmt/format.h>

namespace wf {

std::map<Sku, Handle<UI_IAPButton>>& UI_IAPButton::LastEnabledButton() {
    static std::map<Sku, Handle<UI_IAPButton>> buttons;
    return buttons;
}

void UI_IAPButton::Configure(const Attributes& attributes) {
    UI_Button::Configure(attributes);
    if (attributes.Has("sku"))
        _sku = Sku(attributes.Text("sku"));
}

void UI_IAPButton::Initialize() {
    UI_Button::Initialize();
    _loading = Need("Loading");
    _txtCost = Need<UI_Text>("txtCost");
    // Looked up once, here; it decides whether a purchase is reported as coming from "shop" or
    // "popup".
    _isInShop = GetNode().FindInParents<UI_Store>() != nullptr;
    SetEvent(this, &UI_IAPButton::OnButtonPurchase);
}

void UI_IAPButton::Set(std::optional<Sku> sku) {
    if (sku)
        _sku = std::move(*sku);
    // Has to be set before SetLastEnabledButton, which compares it with the current holder's time.
    _enableTime = FrameClock::RealNow();
    SetUI();
    SetLastEnabledButton();
    IAPCallback::OnPurchaseCompleted.Add(this, &UI_IAPButton::OnThisPurchaseCompleted);
    Main::IAP().OnIAPReady.Add(this, &UI_IAPButton::OnIAPReady);
}

void UI_IAPButton::OnDisable() {
    UI_Button::OnDisable();
    IAPCallback::OnPurchaseCompleted.Remove(this);
    Main::IAP().OnIAPReady.Remove(this);
    RemoveLastEnabled();
}

bool UI_IAPButton::HasPrice(const Sku& sku) {
    return IAP::IsInitialized() && IAP::GetProductData(sku).has_value();
}

void UI_IAPButton::SetUI() {
    const bool hasPrice = HasPrice(_sku);
    // Until the price is known the loading node stands in for the cost; OnIAPReady draws the
    // button again once the service is ready.
    _loading->SetActive(!hasPrice);
    _txtCost->SetShown(hasPrice);
    if (!hasPrice)
        return;
    const ProductData data = *IAP::GetProductData(_sku);
    const std::string& code = data.ISOCurrencyCode;
    // The won has no minor unit, and is grouped by thousands.
    const std::string price = code == "KRW" ? data.Price.ToGroupedWhole() : data.Price.ToString();
    _txtCost->SetText(fmt::format("{} {}", code, price));
    // Optional in the layout; it shows twice the price, so 5 appears as 10.
    if (UI_Text* realCost = Find<UI_Text>("txtRealCost"))
        realCost->SetText(fmt::format("{} {}", code, data.Price.Times(2).ToString()));
}

void UI_IAPButton::SetLastEnabledButton() {
    Handle<UI_IAPButton>& holder = LastEnabledButton()[_sku];
    // The button Set latest wins: a popup's at time 12 takes the entry from the shop's at time 10.
    // An empty entry goes to whoever asks.
    if (!holder || _enableTime > holder->_enableTime)
        holder = this;
}

void UI_IAPButton::RemoveLastEnabled() {
    // A button that has lost the entry must leave it alone, or it would erase that of the newer
    // one.
    if (IsLastEnableButton())
        LastEnabledButton().erase(_sku);
}

bool UI_IAPButton::IsLastEnableButton() const {
    const auto found = LastEnabledButton().find(_sku);
    return found != LastEnabledButton().end() && found->second.Get() == this;
}

void UI_IAPButton::OnButtonPurchase() {
    if (!HasPrice(_sku))
        return;
    Main::IAP().SetCurrentPurchaseRoute(_isInShop ? "shop" : "popup");
    // Claims the entry if it has fallen empty, as when the popup that held it has closed, so that
    // this button can announce the purchase.
    SetLastEnabledButton();
    IAP::PurchaseProduct(_sku);
}

void UI_IAPButton::OnThisPurchaseCompleted(const Sku& sku) {
    if (sku == _sku && IsLastEnableButton())
        OnPurchaseComplete(_sku, GetNode().WorldPosition());
}

void UI_IAPButton::OnIAPReady() {
    // A hidden button is not redrawn here; its next Set draws the price.
    if (GetNode().IsActiveInHierarchy())
        SetUI();
}

} // namespace wf
