// The screens and widgets of the weekly leaderboard and its ranking screens.
#include "events/competitive/leaderboard/ui_leaderboard.h"
#include "events/events_components.h"
#include "ui/screens/screens.h"

namespace wf {

void RegisterLeaderboardComponents() {
    Templates::Register<UI_Leaderboard, UI_Leaderboard_Item>();
    Screens::Register<UI_Panel_Leaderboard_InfoPage>();
}

} // namespace wf
