// The screens and widgets of the lucky pass: its panel, rows, popups and lobby icon.
#include "collection/collection_components.h"
#include "collection/lucky_pass/ui_lucky_pass_icon.h"
#include "collection/lucky_pass/ui_lucky_pass_item.h"
#include "collection/lucky_pass/ui_lucky_pass_popups.h"
#include "collection/lucky_pass/ui_panel_lucky_pass.h"
#include "ui/screens/screens.h"

namespace wf {

void RegisterLuckyPassComponents() {
    Screens::Register<UI_Panel_LuckyPass>([](auto& panel) { panel.Set(false); });
    Screens::Register<UI_Popup_LuckyPassGuide>();
    Screens::Register<UI_Popup_LuckyPassReveal>();
    Screens::Register<UI_Popup_LuckyPassPurchase>([](auto& popup) { popup.Set(nullptr); });
    Templates::Register<UI_LuckyPassItem, UI_LuckyPassProvide, UI_LuckyPass_InfoPage, UI_LuckyPassIcon>();
}

} // namespace wf
