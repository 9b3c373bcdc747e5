/*
 * Registers the lobby's component types with Templates and its pages and popups with Screens, in
 * one call. Some screens come with a function that calls their Set with fixed values, because they
 * have nothing to show until they are set. A new lobby component or screen is added to the
 * matching group here.
 */
#include "lobby/lobby_components.h"

#include "collection/cards/ui_lobby_panel_card.h"
#include "lobby/alerts/ui_account_alert.h"
#include "lobby/alerts/ui_apologize_alert.h"
#include "lobby/alerts/ui_panel_update_alert.h"
#include "lobby/cross_promotion/ui_popup_cross_promotion.h"
#include "lobby/develop/ui_develop.h"
#include "lobby/guides/ui_lobby_dim.h"
#include "lobby/home/outside_scroll.h"
#include "lobby/home/ui_lobby_cat.h"
#include "lobby/home/ui_lobby_panel_home.h"
#include "lobby/home/ui_lobby_stage_list.h"
#include "lobby/journey/ui_lobby_panel_journey.h"
#include "lobby/journey/ui_meta.h"
#include "lobby/journey/ui_meta_feed_button.h"
#include "lobby/journey/ui_panel_metta.h"
#include "lobby/lobby_scene.h"
#include "lobby/profile/ui_panel_profile_selector.h"
#include "lobby/profile/ui_profile_controller.h"
#include "lobby/profile/ui_profile_info.h"
#include "lobby/review/ui_popup_review.h"
#include "lobby/root/ui_lobby_scene.h"
#include "lobby/settings/ui_panel_settings.h"
#include "lobby/settings/ui_popup_settings.h"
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
    Templates::Register<UI_LobbyPanel_Home, UI_LobbyCat, OutSideScroll, UI_LobbyStageInfo, UI_LobbyStageList>();
    Screens::Register<UI_Popup_StageList>();

    // The fish and the reward are not looked up inside a template like the cat: the feed button
    // and the reward panel create them by type while running.
    Templates::Register<UI_LobbyPanel_Journey, UI_Meta, UI_Meta_Cat, UI_MetaFeedButton, UI_Meta_Fish, UI_MetaReward>();
    Screens::Register<UI_Panel_MettaInfo>();
    // Three rewards fill the top, left and right places, and read "500", "x2" and "30m". They are
    // sample contents; a call to Set replaces them.
    Screens::Register<UI_Panel_MettaReward>([](UI_Panel_MettaReward& panel) {
        panel.Set({{CollectorItemType::Currency, 500},
                   {CollectorItemType::Rocket, 2},
                   {CollectorItemType::UnlimitedLives, 30}});
    });

    Templates::Register<UI_ProfileInfo, UI_ProfileController, UI_ProfileItem>();
    Screens::Register<UI_Panel_ProfileSelector>();
    // The page is given one profile group to stand for them all, since its Set needs one.
    Screens::Register<UI_Panel_GetProfile_InfoPage>(
        [](UI_Panel_GetProfile_InfoPage& page) { page.Set(ProfileGroup::TigerPack); });

    Templates::Register<UI_CrossPromotionItem>();
    Screens::Register<UI_Popup_CrossPromotion>();

    Templates::Register<UI_OpenDevButton, UI_StageLoader, UI_Develop>();

    Templates::Register<UI_AccountAlert, UI_ApologizeAlert>();
    // Set takes a flag here, as it does for the settings popup below, and both are given false.
    Screens::Register<UI_Panel_UpdateAlert>([](UI_Panel_UpdateAlert& panel) { panel.Set(false); });

    Screens::Register<UI_Popup_Settings>([](UI_Popup_Settings& popup) { popup.Set(false); });
    Screens::Register<UI_Panel_Settings>([](UI_Panel_Settings& panel) { panel.Set(); });

    Templates::Register<RatingStar, UI_ButtonReviewAccept>();
    Screens::Register<UI_Popup_Review>([](UI_Popup_Review& popup) { popup.Set(); });
}

} // namespace wf
