#include "stage/flow/game_guide_handler.h"

#include "core/stage/game_events.h"
#include "save/prefs.h"
#include "save/records/play_prefs.h"
#include "stage/hud/ui_game_scene.h"

namespace wf {
namespace {

constexpr int kLastGuidedStage = 3;

void ProcessGuide(int stage) {
    if (UI_GameScene* sceneUI = UI_GameScene::Current(); sceneUI && stage <= kLastGuidedStage)
        sceneUI->ShowGuide(ItemType::None);
}

} // namespace

void GameGuideHandler::OnEnable() {
    GameEvents::OnPlayReady.Add(this, StartSequence);
}

void GameGuideHandler::OnDisable() {
    GameEvents::OnPlayReady.Remove(this);
}

void GameGuideHandler::StartSequence() {
    const int stage = Prefs::Get<PlayPrefs>().Stage.Value();
    // PENDING(boosters): ProcessRevealItem(stage); ProcessRevealGimmick(stage);
    ProcessGuide(stage);
}

} // namespace wf
