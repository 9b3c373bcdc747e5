#include "scenarios/stage/booster_scenario.h"

#include "core/stage/stage_data.h"
#include "stage/boosters/ui_items.h"
#include "stage/hud/ui_game_scene.h"
#include "stage/hud/ui_stage_hud.h"

namespace wf {

void BoosterScenario::PlayWith(StageData stage, ItemType type, int count, Vec2 firstTouch) {
    Play(std::move(stage));
    // The stage is played under a quiet number; what it is played as decides which boosters it offers.
    StageState::CurrentStage->Index = kLateStage;
    UI_GameScene::Current()->Items->Set();
    UI_GameScene::Current()->StageHUD->Set();
    Set(fmt::format("CurrencyPrefs.{}", type), count);
    Drag({firstTouch});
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
