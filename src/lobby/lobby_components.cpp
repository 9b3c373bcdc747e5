#include "lobby/lobby_components.h"

#include "collection/cards/ui_lobby_panel_card.h"
#include "lobby/alerts/ui_account_alert.h"
#include "lobby/alerts/ui_apologize_alert.h"
#include "lobby/alerts/ui_panel_update_alert.h"
#include "lobby/guides/ui_lobby_dim.h"
#include "lobby/home/outside_scroll.h"
#include "lobby/home/ui_lobby_cat.h"
#include "lobby/home/ui_lobby_panel_home.h"
#include "lobby/lobby_scene.h"
#include "lobby/root/ui_lobby_scene.h"
#include "lobby/tabs/ui_lobby_panel_leaderboard.h"
#include "lobby/tabs/ui_lobby_panel_store.h"
#include "lobby/tabs/ui_lobby_tab_button.h"
#include "lobby/tabs/ui_lobby_tabs.h"
#include "ui/screens/screens.h"

namespace wf {

void RegisterLobbyComponents() {
    Templates::Register<LobbyScene, UI_LobbyScene, UI_LobbyDim>();
    Templates::Register<UI_LobbyTabs, UI_LobbyTabButton, UI_LobbyPanel_Store, UI_LobbyPanel_Leaderboard,
                        UI_LobbyPanel_Card, UI_LobbyPanel_Card_V2>();
    Templates::Register<UI_LobbyPanel_Home, UI_LobbyCat, OutSideScroll>();

    Templates::Register<UI_AccountAlert, UI_ApologizeAlert>();
    Screens::Register<UI_Panel_UpdateAlert>([](UI_Panel_UpdateAlert& panel) { panel.Set(false); });
}

} // namespace wf
