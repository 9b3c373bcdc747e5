/*
 * Draws the bank's gold against its cap as text and as a bar, and opens the popup when pressed. It
 * keeps no copy of the numbers: Set subscribes to the manager's OnGoldChanged and draws once, each
 * change draws again, and OnDisable unsubscribes.
 */
#include "collection/piggy_bank/ui_piggy_bank_icon.h"

#include "collection/piggy_bank/piggy_bank_manager.h"
#include "collection/piggy_bank/ui_popup_piggy_bank.h"
#include "core/main.h"
#include "engine/widgets/controls/slider.h"
#include "ui/base/ui_text.h"
#include "ui/screens/ui_manager.h"

#include <fmt/format.h>

namespace wf {

void UI_PiggyBankIcon::Initialize() {
    UI_Button::Initialize();
    _txtValue = Need<UI_Text>("txtValue");
    _progressBar = Need<Slider>("ProgressBar");
    SetEvent(this, &UI_PiggyBankIcon::OnButton);
}

bool UI_PiggyBankIcon::ShouldShow() const {
    return Main::PiggyBank().ShouldShowInLobby();
}

void UI_PiggyBankIcon::Set() {
    Main::PiggyBank().OnGoldChanged.Add(this, &UI_PiggyBankIcon::Refresh);
    Refresh();
}

void UI_PiggyBankIcon::Refresh() {
    const PiggyBankManager& bank = Main::PiggyBank();
    _txtValue->SetText(fmt::format("{}/{}", bank.CurrentGold(), bank.MaxGold()));
    // The range is set on each refresh because the cap is not fixed: 700 gold reads 700/1500
    // before the first sale, and the cap is 3000 after it.
    _progressBar->SetRange(0, static_cast<float>(bank.MaxGold()));
    _progressBar->SetValue(static_cast<float>(bank.CurrentGold()));
}

void UI_PiggyBankIcon::OnDisable() {
    Main::PiggyBank().OnGoldChanged.Remove(this);
    UI_Button::OnDisable();
}

void UI_PiggyBankIcon::OnButton() {
    Main::UI().OpenPopup<UI_Popup_PiggyBank>()->Set();
}

} // namespace wf
