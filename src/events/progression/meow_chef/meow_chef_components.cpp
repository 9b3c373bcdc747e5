// The screens and widgets of the meow chef: its game panel, popups and reward list.
#include "events/events_components.h"
#include "events/progression/meow_chef/ui_panel_meow_chef.h"
#include "events/progression/meow_chef/ui_popup_meow_chef.h"
#include "lobby/develop/ui_dev_meow_chef.h"
#include "ui/screens/screens.h"

namespace wf {

void RegisterMeowChefComponents() {
    Templates::Register<UI_MeowChef_Fish, UI_MeowChef_Slot, UI_MeowChef_Row, UI_MeowChef_Item, UI_MeowChefIcon,
                        UI_DevMeowChef>();
    // To be looked at, the kitchen needs a row: the sample starts the chef when it is not being played.
    Screens::Register<UI_Panel_MeowChef>([](UI_Panel_MeowChef& panel) {
        Main::MeowChef().StartEvent();
        panel.Set();
    });
    Screens::Register<UI_Popup_MeowChef>();
    Screens::Register<UI_Popup_MeowChef_Reward>();
    Screens::Register<UI_Popup_MeowChef_ExitConfirm>();
    Screens::Register<UI_Popup_MeowChef_NoElixir>();
}

} // namespace wf
