#include "lobby/lobby_components.h"

#include "lobby/alerts/ui_account_alert.h"
#include "lobby/alerts/ui_apologize_alert.h"
#include "lobby/alerts/ui_panel_update_alert.h"
#include "ui/screens/screens.h"

namespace wf {

void RegisterLobbyComponents() {
    Templates::Register<UI_AccountAlert, UI_ApologizeAlert>();
    Screens::Register<UI_Panel_UpdateAlert>([](UI_Panel_UpdateAlert& panel) { panel.Set(false); });
}

} // namespace wf
