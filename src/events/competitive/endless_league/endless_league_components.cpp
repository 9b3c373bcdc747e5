// The screens and widgets of the endless league: its entry, ranking and result screens.
#include "events/competitive/endless_league/ui_endless_league.h"
#include "events/events_components.h"
#include "ui/screens/screens.h"

namespace wf {

void RegisterEndlessLeagueComponents() {
    Templates::Register<UI_EndlessLeagueMedal, UI_EndlessLeaderboard_Item, UI_EndlessLeagueIcon,
                        UI_EndlessLeague_Background>();
    Screens::Register<UI_Panel_EndlessLeague>();
    Screens::Register<UI_Panel_EndlessLeaderboard>();
    Screens::Register<UI_Panel_EndlessLeague_InfoPage>();
}

} // namespace wf
