// The screens and widgets of the sky castle: its tower panel, widgets, completed block and lobby icon.
#include "events/events_components.h"
#include "events/progression/sky_catsle/tower/ui_floating_cat.h"
#include "events/progression/sky_catsle/tower/ui_panel_sky_catsle.h"
#include "events/progression/sky_catsle/tower/ui_sky_catsle_floor.h"
#include "events/progression/sky_catsle/tower/ui_sky_catsle_progress.h"
#include "events/progression/sky_catsle/ui_sky_catsle_completed.h"
#include "ui/screens/screens.h"

namespace wf {

void RegisterSkyCatsleComponents() {
    Screens::Register<UI_Panel_SkyCatsle>();
    Templates::Register<UI_SkyCatsleFloor, UI_SkyCatsleProgress, UI_FloatingCat, UI_SkyCatsle_Title>();
    Templates::Register<UI_ProgressBox, UI_SkyCatsleCompleted, UI_SkyCatsleIcon>();
}

} // namespace wf
