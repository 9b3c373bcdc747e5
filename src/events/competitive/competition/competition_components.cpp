// The screens and widgets of the streak race: its popups, track, win page and lobby icon.
#include "events/competitive/competition/ui_competition_profile_view.h"
#include "events/events_components.h"
#include "ui/screens/screens.h"

namespace wf {

void RegisterCompetitionComponents() {
    Templates::Register<UI_CompetitionProfileView>();
}

} // namespace wf
