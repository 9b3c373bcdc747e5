// The screens and widgets of the streak race: its popups, track, win page and lobby icon.
#include "core/main.h"
#include "core/time/time_utilities.h"
#include "events/competitive/competition/competition_effects.h"
#include "events/competitive/competition/competition_manager.h"
#include "events/competitive/competition/ui_competition_profile_view.h"
#include "events/competitive/competition/ui_competition_roster.h"
#include "events/competitive/competition/ui_competition_screens.h"
#include "events/competitive/competition/ui_competition_widgets.h"
#include "events/events_components.h"
#include "save/prefs.h"
#include "ui/screens/screens.h"

namespace wf {

void RegisterCompetitionComponents() {
    Templates::Register<UI_CompetitionProfileView, UI_CompetitionRoster, Submersion, MaskedCushion, LightOn>();
    Templates::Register<UI_CompetitionIcon, UI_CompetitionTimerText, UI_CompetitionWinPage>();
    Screens::Register<UI_Popup_Competition>();
    Screens::Register<UI_Popup_CompetitionProcess>([](auto& popup) { popup.Set(false); });
    Screens::Register<UI_Panel_Competition>();
    // To be looked at, the popup needs a lost run, whose wait it counts down: the sample starts one when there is none.
    Screens::Register<UI_Popup_CompetitionFailed>([](auto& popup) {
        CompetitionManager& race = Main::Competition();
        if (!race.IsInCooldown()) {
            Prefs::Get<CompetitionPrefs>().SetRetryAvailable(
                TimeUtilities::AddMinutes(TimeUtilities::TimeCurrent(), race.Config.RetryCooldown));
            race.SetState(CompetitionState::Cooldown);
        }
        popup.Set();
    });
}

} // namespace wf
