/*
 * Keeps a label in step with the display value of the coins, which is held apart from their true
 * value. Enabling the node subscribes to its changes and disabling it unsubscribes.
 */
#include "ui/widgets/ui_currency_info.h"

#include "core/utilities.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "ui/base/ui_text.h"
#include "ui/ui_links.h"

namespace wf {
namespace {

PrefValue<int>& Coins() {
    return Prefs::Get<CurrencyPrefs>().Currency;
}

} // namespace

void UI_CurrencyInfo::Initialize() {
    _txtValue = Need<UI_Text>("txtValue");
    SetEvent(this, [] { UiLinks::OnStoreWanted(); });
}

void UI_CurrencyInfo::Set() {
    Coins().OnDisplayValueChanged.Add(this, &UI_CurrencyInfo::ShowValue);
    // The event reports later changes only, so the present value is written now.
    ShowValue();
}

void UI_CurrencyInfo::ShowInfo(bool show) {
    GetNode().SetOpacity(show ? 1 : 0);
    GetNode().SetInteractable(show);
    // An invisible counter must not catch taps.
    GetNode().SetBlocksPointer(show);
    if (show)
        Set();
}

void UI_CurrencyInfo::OnDisable() {
    UI_Button::OnDisable();
    Coins().OnDisplayValueChanged.Remove(this);
}

void UI_CurrencyInfo::ShowValue() {
    _txtValue->SetText(Utilities::GetFormattedCurrency(Coins().DisplayValue()));
}

} // namespace wf
