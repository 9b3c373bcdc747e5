#include "scenarios/stage/booster_scenario.h"

#include "core/stage/stage_data.h"
#include "stage/boosters/ui_items.h"
#include "stage/game_scene.h"
#include "stage/hud/ui_game_scene.h"
#include "stage/hud/ui_stage_hud.h"

namespace wf {

void BoosterScenario::PlayWith(StageData stage, ItemType type, int count, Vec2 firstTouch) {
    PlayUntouched(std::move(stage), type, count);
    Drag({firstTouch});
}

void BoosterScenario::PlayUntouched(StageData stage, ItemType type, int count) {
    Play(std::move(stage));
    // The stage is played under a quiet number; what it is played as decides which boosters it offers. The bar, set
    // up again for that, then waits for the first move as the stage's start left it.
    StageState::CurrentStage->Index = kLateStage;
    UI_GameScene::Current()->Items->Set();
    UI_GameScene::Current()->StageHUD->Set();
    GameScene::Current()->OnGameReady();
    Set(fmt::format("CurrencyPrefs.{}", type), count);
}

void BoosterScenario::Use(ItemType type, Vec2 target) {
    Tap(fmt::format("ItemButton-{}", type));
    if (type != ItemType::Clock)
        Drag({target});
    Wait(kEffectSeconds);
}

int BoosterScenario::CountOf(ItemType type) {
    return Get(fmt::format("CurrencyPrefs.{}", type)).get<int>();
}

} // namespace wf
