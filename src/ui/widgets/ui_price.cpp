/*
 * Compares its price with the true value of the coins, not the displayed one, and tints itself
 * again whenever that value changes.
 */
#include "ui/widgets/ui_price.h"

#include "save/prefs.h"
#include "save/records/currency_prefs.h"

namespace wf {
namespace {

PrefValue<int>& Coins() {
    return Prefs::Get<CurrencyPrefs>().Currency;
}

} // namespace

void UI_Price::Set(int coins) {
    _price = coins;
    SetText(coins);
    Tint();
    Coins().OnValueChanged.Add(this, &UI_Price::Tint);
}

bool UI_Price::IsAffordable() const {
    // An exact match is enough: 300 coins pay a price of 300.
    return Coins().Value() >= _price;
}

bool UI_Price::TryPay() const {
    if (!IsAffordable())
        return false;
    Coins().Add(-_price);
    Coins().DisplayValueSync();
    return true;
}

void UI_Price::Tint() {
    SetColor(IsAffordable() ? _defaultColor : InsufficientColor);
}

} // namespace wf
