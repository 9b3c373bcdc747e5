// The screens and widgets of the smelt festival: its step list, reward page, lobby widget and quit warning.
#include "events/events_components.h"
#include "events/progression/smelt_festival/ui_panel_smelt_festival_reward_page.h"
#include "events/progression/smelt_festival/ui_popup_smelt_festival.h"
#include "events/progression/smelt_festival/ui_smelt_festival_progress.h"
#include "ui/screens/screens.h"
#include "ui/screens/ui_manager.h"

namespace wf {

void RegisterSmeltFestivalComponents() {
    Screens::Register<UI_Popup_SmeltFestival>();
    Screens::Register<UI_Panel_SmeltFestival_RewardPage>();
    Templates::Register<UI_SmeltFestival_Item, UI_SmeltFestivalProgress>();
}

} // namespace wf
