/*
 * Tells delayed booster steps whether their play of the stage still runs, and switches a booster's
 * button.
 */
#include "stage/boosters/booster_effect.h"

#include "board/board.h"
#include "board/board_manager.h"
#include "core/main.h"
#include "core/stage/stage_state.h"
#include "stage/boosters/ui_items.h"
#include "stage/hud/ui_game_scene.h"

namespace wf {

StagePlay::StagePlay() : _stage(StageState::CurrentStage), _board(Main::Board().Current()) {}

bool StagePlay::IsCurrent() const {
    // CurrentStage is tested first because an expired _stage locks to null, which would equal a
    // null CurrentStage.
    return StageState::CurrentStage && _stage.lock() == StageState::CurrentStage && _board;
}

void SetItemButtonActive(ItemType type, bool active) {
    if (UI_GameScene* sceneUI = UI_GameScene::Current()) {
        if (UI_ItemButton* button = sceneUI->Items->GetItemButton(type))
            active ? button->ActiveItemButton() : button->DeactiveItemButton();
    }
}

} // namespace wf
