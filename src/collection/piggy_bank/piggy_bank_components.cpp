// The screens and widgets of the piggy bank: its popup and lobby icon.
#include "collection/collection_components.h"
#include "collection/piggy_bank/ui_piggy_bank_icon.h"
#include "collection/piggy_bank/ui_popup_piggy_bank.h"
#include "ui/screens/screens.h"

namespace wf {

void RegisterPiggyBankComponents() {
    Screens::Register<UI_Popup_PiggyBank>();
    Templates::Register<UI_PiggyBankIcon>();
}

} // namespace wf
