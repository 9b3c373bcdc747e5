// The screens and widgets of the streak race: its popups, track, win page and lobby icon.
#include "events/competitive/competition/competition_effects.h"
#include "events/competitive/competition/ui_competition_profile_view.h"
#include "events/competitive/competition/ui_competition_roster.h"
#include "events/competitive/competition/ui_competition_screens.h"
#include "events/competitive/competition/ui_competition_widgets.h"
#include "events/events_components.h"
#include "ui/screens/screens.h"

namespace wf {

void RegisterCompetitionComponents() {
    Templates::Register<UI_CompetitionProfileView, UI_CompetitionRoster, Submersion, MaskedCushion, LightOn>();
    Templates::Register<UI_CompetitionIcon, UI_CompetitionTimerText, UI_CompetitionWinPage>();
    Screens::Register<UI_Popup_Competition>();
    Screens::Register<UI_Popup_CompetitionProcess>([](auto& popup) { popup.Set(false); });
    Screens::Register<UI_Panel_Competition>();
    Screens::Register<UI_Popup_CompetitionFailed>();
}

} // namespace wf
