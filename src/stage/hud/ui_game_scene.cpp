/*
 * Holds the parts of the stage's interface together and switches between them. Set registers this
 * object as the scene's interface, which is how Current finds it from elsewhere. Arming a booster
 * swaps the top bar for its description, and ShowGuide starts either the booster guide or the
 * swipe guide.
 */
#include "stage/hud/ui_game_scene.h"

#include "board/box/box_manager.h"
#include "board/box/box_object.h"
#include "core/main.h"
#include "core/scenes/scene_manager_ex.h"
#include "core/stage/stage_state.h"
#include "gimmicks/cat/cat_manager.h"
#include "gimmicks/cat/cat_object.h"
#include "save/prefs.h"
#include "save/records/play_prefs.h"
#include "stage/boosters/ui_item_description.h"
#include "stage/boosters/ui_items.h"
#include "stage/game_scene.h"
#include "stage/guide/ui_guide.h"
#include "stage/hud/ui_stage_hud.h"
#include "ui/widgets/ui_currency_info.h"

namespace wf {
namespace {

/// Of those that it takes; null when there is none on the board, as for sand or a hidden box.
const Cat* NearestCat(const Box& box) {
    // The box must have its object, whose position is read at once.
    const auto distanceTo = [from = box.Object->GetNode().WorldPosition()](const Cat* cat) {
        return glm::distance(from, cat->Object->GetNode().WorldPosition());
    };
    std::vector<Cat*> cats = Main::Cat().Cats();
    // Works on a local copy of the list. Cats without an object have to go before the distances
    // are measured, since distanceTo reads it.
    std::erase_if(cats, [&](const Cat* cat) { return !cat->Object || !box.Takes(*cat); });
    return cats.empty() ? nullptr : std::ranges::min(cats, {}, distanceTo);
}

} // namespace

// Null when there is no scene interface or it is of another type, so callers test the result.
UI_GameScene* UI_GameScene::Current() {
    return dynamic_cast<UI_GameScene*>(Main::Scene().SceneUI.Get());
}

void UI_GameScene::Initialize() {
    StageHUD = Need<UI_StageHUD>();
    CurrencyInfo = Need<UI_CurrencyInfo>();
    Guide = Need<UI_Guide>();
    Items = Need<UI_Items>();
    ItemDescription = Need<UI_ItemDescription>();
}

void UI_GameScene::Set(GameScene& scene) {
    Scene = &scene;
    Main::Scene().SceneUI = this;
    ShowTopBar(true);
    Items->Set();
    ItemDescription->SetShown(false);
    Guide->SetShown(false);
}

// None stands for no armed booster and brings the top bar back in place of the description.
void UI_GameScene::ShowItemDescription(ItemType type) {
    const bool isArmed = type != ItemType::None;
    ItemDescription->SetShown(isArmed);
    if (isArmed)
        ItemDescription->Set(type);
    ShowTopBar(!isArmed);
    // Comes after ShowTopBar, which sets the HUD afresh, so that the effect is on again while time
    // is still frozen.
    if (!isArmed && StageState::IsFrozen)
        StageHUD->TimerEffect->SetActive(true);
}

// None asks for the swipe guide instead of a booster's.
void UI_GameScene::ShowGuide(ItemType type) {
    if (Main::IsEditorMode)
        return;
    if (type == ItemType::None) {
        ShowSwipeGuide();
        return;
    }
    Guide->SetShown(true);
    Guide->Set();
    Guide->UseItemGuide(type);
}

void UI_GameScene::ShowTopBar(bool isShown) {
    StageHUD->SetShown(isShown);
    CurrencyInfo->SetShown(isShown);
    // Set runs at every showing, so the bar does not come back with what it held before it was
    // hidden.
    if (isShown) {
        StageHUD->Set();
        CurrencyInfo->Set();
    }
}

void UI_GameScene::ShowSwipeGuide() {
    // Stage 1 guides box 2, and every other stage box 1.
    const int guidedBox = Prefs::Get<PlayPrefs>().Stage.Value() == 1 ? 2 : 1;
    const Box* box = Main::Box()[guidedBox];
    // Without that box, or without a cat that it takes, no guide appears.
    if (const Cat* cat = box ? NearestCat(*box) : nullptr) {
        Guide->SetShown(true);
        Guide->Set();
        Guide->TouchSwipeGuide(*box, *cat);
    }
}

} // namespace wf
