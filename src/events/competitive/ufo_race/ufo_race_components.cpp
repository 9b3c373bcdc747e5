// The screens and widgets of the UFO race: its panel, rank block, intro popup and lobby icon.
#include "events/competitive/ufo_race/ui_ufo_race.h"
#include "events/events_components.h"
#include "ui/screens/screens.h"

namespace wf {

void RegisterUFORaceComponents() {
    Templates::Register<UI_ProfileBox, UI_PlayerRank, UI_UFORace_Player, UI_UFORace_StageBox, UI_UFORaceIcon>();
    Screens::Register<UI_Panel_UFORace>();
    Screens::Register<UI_Popup_UFORace>();
}

} // namespace wf
