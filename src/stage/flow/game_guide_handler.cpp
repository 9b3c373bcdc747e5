/*
 * Reads the saved stage when the board is ready and offers it to three steps in turn: booster,
 * gimmick, guide. Each step tests its own condition, so one stage may show several of them or
 * none.
 */
#include "stage/flow/game_guide_handler.h"

#include "core/def.h"
#include "core/main.h"
#include "core/stage/game_events.h"
#include "save/prefs.h"
#include "save/records/play_prefs.h"
#include "stage/guide/ui_panel_reveal_gimmick.h"
#include "stage/guide/ui_panel_reveal_item.h"
#include "stage/hud/ui_game_scene.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

constexpr int kLastGuidedStage = 3;

void ProcessRevealItem(int stage) {
    if (UI_Panel_RevealItem::IsDue(stage))
        Main::UI().OpenPanel<UI_Panel_RevealItem>()->Set();
}

void ProcessRevealGimmick(int stage) {
    if (Def::IsGimmickTutorialStage(stage))
        Main::UI().OpenPanel<UI_Panel_RevealGimmick>()->Set();
}

void ProcessGuide(int stage) {
    // Stages up to 3 get the guide, with no booster named; without a stage UI the step is skipped.
    if (UI_GameScene* sceneUI = UI_GameScene::Current(); sceneUI && stage <= kLastGuidedStage)
        sceneUI->ShowGuide(ItemType::None);
}

} // namespace

void GameGuideHandler::OnEnable() {
    GameEvents::OnPlayReady.Add(this, StartSequence);
}

void GameGuideHandler::OnDisable() {
    // The listener is a static function, so the component's address serves as the key by which it
    // is removed.
    GameEvents::OnPlayReady.Remove(this);
}

void GameGuideHandler::StartSequence() {
    const int stage = Prefs::Get<PlayPrefs>().Stage.Value();
    ProcessRevealItem(stage);
    ProcessRevealGimmick(stage);
    ProcessGuide(stage);
}

} // namespace wf
