/*
 * Ties the stage's component and screen types to the engine's registries in a single call.
 * Widgets, scene parts and objects go to Templates, while panels and popups go to Screens. Where a
 * screen's Set needs arguments that depend on the situation, a callback is registered beside the
 * type and supplies them, either from saved progress or as fixed neutral values.
 */
#include "stage/stage_components.h"

#include "events/competitive/ufo_race/ui_ufo_race_completed.h"
#include "save/prefs.h"
#include "save/records/play_prefs.h"
#include "stage/boosters/balloon_object.h"
#include "stage/boosters/churu_object.h"
#include "stage/boosters/rocket_object.h"
#include "stage/boosters/ui_clock_item_fx.h"
#include "stage/boosters/ui_item_description.h"
#include "stage/boosters/ui_items.h"
#include "stage/flow/game_continue_handler.h"
#include "stage/flow/game_event_handler.h"
#include "stage/flow/game_guide_handler.h"
#include "stage/game_scene.h"
#include "stage/guide/ui_gimmick_demo.h"
#include "stage/guide/ui_guide.h"
#include "stage/guide/ui_panel_reveal_gimmick.h"
#include "stage/guide/ui_panel_reveal_item.h"
#include "stage/hud/timer_warnings.h"
#include "stage/hud/ui_game_scene.h"
#include "stage/hud/ui_increase_time.h"
#include "stage/hud/ui_infinite_time_ticket_fx.h"
#include "stage/hud/ui_stage_hud.h"
#include "stage/lives/ui_popup_lives_refill.h"
#include "stage/quit/ui_popup_leave_game.h"
#include "stage/quit/ui_popup_retry.h"
#include "stage/results/ui_balloon_particles.h"
#include "stage/results/ui_fail_page_view.h"
#include "stage/results/ui_panel_stage_completed.h"
#include "stage/results/ui_panel_stage_failed.h"
#include "stage/results/ui_stage_failed_contents.h"
#include "stage/ticket/ui_popup_purchase_infinite_time_ticket.h"
#include "stage/ticket/ui_popup_use_infinite_time_ticket.h"
#include "ui/screens/screens.h"

namespace wf {

// A new widget, panel or popup of the stage has to be added to one of these lists, in the registry
// that fits its kind.
void RegisterStageComponents() {
    Templates::Register<GameScene, GameContinueHandler, GameEventHandler, GameGuideHandler>();
    Templates::Register<UI_GameScene, UI_StageHUD, TimerWarnings, UI_IncreaseTime, UI_InfiniteTimeTicket_Fx, UI_Guide,
                        UI_Focus>();
    Templates::Register<UI_Items, UI_ItemButton, UI_ItemDescription, UI_ClockItem_Fx, BalloonObject, ChuruObject,
                        RocketObject>();

    Screens::Register<UI_Panel_RevealItem>();
    // Of the player's stage, when that introduces a gimmick.
    Screens::Register<UI_Panel_RevealGimmick>([](auto& panel) {
        // The entry is looked up by the player's saved stage number. A stage that introduces
        // nothing gives null, and the first configured gimmick stands in, so GimmicksInfo must
        // hold at least one entry.
        const GimmickConfigSO& config = UI_Panel_RevealGimmick::Config();
        const auto* due = config.Get(Prefs::Get<PlayPrefs>().Stage.Value());
        panel.Set(due ? *due : config.GimmicksInfo.front());
    });
    Templates::Register<UI_GimmickDemo, UI_DemoStep>();

    Screens::Register<UI_Panel_StageCompleted>();
    Templates::Register<UI_UFORaceCompleted>();
    Screens::Register<UI_Panel_StageFailed>();
    Templates::Register<UI_StageFailed_MainContent, UI_StageFailed_RetryContent, UI_StageFailed_SmeltFestivalContent,
                        UI_FailPageView, UI_FailPage, UI_BalloonParticles>();

    // Being generic, this one callback serves three unrelated popup types. Each of them only needs
    // a Set that takes two null arguments and a ContentFailMode, so changing that signature in one
    // popup breaks its line below.
    const auto askToQuit = [](auto& popup) { popup.Set(nullptr, nullptr, ContentFailMode::Quit); };
    Screens::Register<UI_Popup_CompetitionQuit>(askToQuit);
    Screens::Register<UI_Popup_SkyCatsleQuit>(askToQuit);
    Screens::Register<UI_Popup_SmeltFestivalQuit>(askToQuit);
    // False is passed as a fixed argument here, whatever the state of the stage.
    Screens::Register<UI_Popup_Retry>([](auto& popup) { popup.Set(false); });
    // Takes two nulls but no fail mode, which is why askToQuit can't be reused for it.
    Screens::Register<UI_Popup_LeaveGame>([](auto& popup) { popup.Set(nullptr, nullptr); });

    Screens::Register<UI_Popup_LivesRefill>();
    Screens::Register<UI_Popup_UseInfiniteTimeTicket>();
    Screens::Register<UI_Popup_PurchaseInfiniteTimeTicket>();
}

} // namespace wf
