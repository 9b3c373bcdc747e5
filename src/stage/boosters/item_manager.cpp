/*
 * Turns a press or an aimed tap into a spent booster. Focus dims the board while one waits for its
 * target; OnItemAimed then leads to UseItem, which checks the stage and the count and hands over
 * to one of four start methods. These test their conditions before they change anything, so a
 * refusal costs nothing. The three aimed ones go through BeginEffect, which undoes the focus and
 * holds the pointer, and then leave the work to an object of their own. The clock is run here, by
 * a freeze timer.
 */
#include "stage/boosters/item_manager.h"

#include "board/block/block_manager.h"
#include "board/block/block_object.h"
#include "board/board_art.h"
#include "board/box/box_manager.h"
#include "board/box/box_object.h"
#include "board/box/box_part.h"
#include "board/box/box_part_object.h"
#include "board/input/input_controller.h"
#include "core/main.h"
#include "core/objects/object_manager.h"
#include "core/scenes/screen_manager.h"
#include "core/stage/stage_data.h"
#include "core/stage/stage_state.h"
#include "core/time/time_manager.h"
#include "engine/assets/sprite.h"
#include "engine/render/camera.h"
#include "gimmicks/cat/cat_manager.h"
#include "gimmicks/cat/cat_object.h"
#include "gimmicks/cat_gimmicks/traits/cat_angry.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/play_prefs.h"
#include "stage/boosters/balloon_object.h"
#include "stage/boosters/churu_object.h"
#include "stage/boosters/rocket_object.h"
#include "stage/boosters/ui_clock_item_fx.h"
#include "stage/boosters/ui_item_description.h"
#include "stage/boosters/ui_items.h"
#include "stage/flow/stage_analytics.h"
#include "stage/hud/hud_art.h"
#include "stage/hud/ui_game_scene.h"
#include "stage/hud/ui_stage_hud.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

constexpr float kBeamSeconds = 0.5f;
/// Where a rocket is launched from, in the camera's view: the middle, just below the bottom edge.
constexpr Vec2 kRocketLaunchViewport{0.5f, -0.1f};

bool IsInPlay() {
    return StageState::State() == GameState::Playing || StageState::State() == GameState::InTutorial;
}

/// The cheese cover's mouse colour, if the box has one.
const IBoxGimmick* CheeseOf(const Box& box) {
    return box.TryGet(BoxGimmickType::Mice);
}

// Compares the colour of the mouse that the cat carries, not the colour of the cat.
bool CarriesMouseFor(const Cat& cat, const IBoxGimmick& cheese) {
    const ICatGimmick* mouse = cat.TryGet(CatGimmickType::Mice);
    return mouse && mouse->Color() == cheese.Color();
}

/// A cat without a mouse, of that colour, with a butterfly exactly when `butterfly`.
bool IsPlainMatch(const Cat& cat, ColorType color, bool butterfly) {
    return !cat.Has(CatGimmickType::Mice) && cat.Color == color && cat.Has(CatGimmickType::Butterfly) == butterfly;
}

// Inactive cats are left out, and so are those that a rocket cannot blow away, before the caller's
// own condition is asked.
bool AnyRocketTarget(const std::function<bool(const Cat&)>& wanted) {
    return std::ranges::any_of(Main::Cat().Cats(), [&](const Cat* cat) {
        return cat->IsActive() && ItemManager::IsAvailableForRocket(*cat) && wanted(*cat);
    });
}

// Undoes the layers set by Focus. Cats in a lift have a layer of their own and must go back to
// that one.
void ReturnCatLayers() {
    for (const Cat* cat : Main::Cat().Cats()) {
        if (cat->Object)
            cat->Object->SetSortingLayer(cat->Lift() ? BoardArt::kLiftCatLayer : BoardArt::kCatLayer);
    }
}

Vec2 RocketLaunchPoint() {
    const Camera* camera = Main::Screen().Camera();
    if (!camera)
        return Vec2(0);
    // The view is centred on the camera, and its width does not matter in the middle.
    const Vec2 centre = camera->GetNode().WorldPosition();
    // Maps viewport y from 0..1 to -1..1 and scales it by the half height: -0.1 gives -1.2, so
    // with a size of 5 the rocket starts 6 units below the centre, 1 below the edge.
    return {centre.x, centre.y + (kRocketLaunchViewport.y * 2 - 1) * camera->OrthographicSize()};
}

} // namespace

bool ItemManager::Initialize() {
    if (!ContentManager::Initialize())
        return false;
    // The booster to spend is whichever is armed at the moment of the tap. No failure callback is
    // passed, so a refused target passes without notice here.
    InputController::OnItemAimed.Add(this, [this](Cat* cat, Box* box, Cell* cell) {
        UseItem(StageState::CurrentItemType, cat, box, cell, InputController::OnSucceededTutorialCallback);
    });
    return true;
}

void ItemManager::Clear() {
    ContentManager::Clear();
    _useCounts.clear();
}

PrefValue<int>* ItemManager::CountValue(ItemType type) {
    CurrencyPrefs& prefs = Prefs::Get<CurrencyPrefs>();
    switch (type) {
    case ItemType::Clock:
        return &prefs.Clock;
    case ItemType::Balloon:
        return &prefs.Balloon;
    case ItemType::Churu:
        return &prefs.Churu;
    case ItemType::Rocket:
        return &prefs.Rocket;
    default:
        return nullptr;
    }
}

int ItemManager::Count(ItemType type) const {
    const PrefValue<int>* count = CountValue(type);
    return count ? count->Value() : 0;
}

void ItemManager::SetCount(ItemType type, int count) {
    if (PrefValue<int>* value = CountValue(type))
        value->SetValue(count);
}

const Sprite* ItemManager::GetSprite(ItemType type) {
    return Sprite::Get(HudArt::BoosterIcon(type));
}

int ItemManager::GetUnlockLevel(ItemType type) {
    // The levels follow the numeric values of the enum: a type with value 2 opens at 8 + 4 * 2 =
    // 16. Reordering the enum would move them.
    return type == ItemType::None ? -1 : 8 + 4 * static_cast<int>(type);
}

bool ItemManager::IsUnlocked(ItemType type) {
    return StageState::CurrentStage && StageState::CurrentStage->Index >= GetUnlockLevel(type);
}

void ItemManager::UseItem(ItemType type, Cat* cat, Box* box, Cell* cell, const std::function<void()>& onSuccess,
                          const std::function<void()>& onFailure) {
    const auto refuse = [&] {
        if (onFailure)
            onFailure();
    };
    if (!IsInPlay() || Count(type) <= 0)
        return refuse();
    bool started = false;
    switch (type) {
    case ItemType::Clock:
        started = UseClock();
        break;
    case ItemType::Balloon:
        started = UseBalloon(cat);
        break;
    case ItemType::Churu:
        started = UseChuru(box);
        break;
    case ItemType::Rocket:
        started = UseRocket(box, cell);
        break;
    default:
        break;
    }
    if (!started)
        return refuse();
    // Spent as the effect starts, whatever it goes on to hit.
    SetCount(type, Count(type) - 1);
    // The callback already sees the lowered count, but the use is not yet in UseCounts.
    // BeginEffect may have cleared CurrentItemType by now, which is why the code here works with
    // its own copy, type.
    if (onSuccess)
        onSuccess();
    ++_useCounts[type];
    ReportUse(type);
}

// Refused during a running freeze, so two clocks never overlap, and while the player has infinite
// time, when there is nothing to hold.
bool ItemManager::UseClock() {
    if (StageState::IsFrozen || Prefs::Get<PlayPrefs>().IsInfiniteTime())
        return false;
    StageState::IsFrozen = true;
    if (NyoTimer* gameTime = Main::Time()[TimerKey::GameTime])
        gameTime->Pause = true;
    for (const CatAngry* angry : Main::Cat().GetCatGimmicks<CatAngry>())
        angry->RefreshPause();

    UI_GameScene* sceneUI = UI_GameScene::Current();
    Node* timerEffect = sceneUI ? sceneUI->StageHUD->TimerEffect : nullptr;
    // The freeze lasts 10 seconds and the HUD may be gone before it ends, so the callbacks keep a
    // handle and test it instead of holding the raw pointer.
    Handle<Node> effect = timerEffect;
    NyoTimer* freeze = Main::Time().NewTimer(TimerKey::Freeze, kFreezeSeconds);
    freeze->OnTimeEnd.Add(this, [effect](NyoTimer&) {
        StageState::IsFrozen = false;
        // Looked up again rather than captured, since the timer found at the start may no longer
        // exist.
        if (NyoTimer* gameTime = Main::Time()[TimerKey::GameTime])
            gameTime->Pause = false;
        // Only the cats in sight take their countdowns up again: one under a scratcher stays as it is.
        for (const CatAngry* angry : Main::Cat().GetCatGimmicks<CatAngry>())
            angry->RefreshPause();
        if (effect)
            effect->SetActive(false);
    });

    // Only the visuals depend on the scene's UI; without it the freeze still runs and still ends.
    if (sceneUI) {
        const Vec2 end = timerEffect ? timerEffect->WorldPosition() : sceneUI->StageHUD->GetTimerPosition();
        auto* beam = Main::UI().CreateComponent<UI_ClockItem_Fx>(&sceneUI->GetNode());
        beam->Set(sceneUI->Items->ClockPosition(), end, kBeamSeconds, kFreezeSeconds, [effect] {
            if (effect)
                effect->SetActive(true);
        });
    }
    return true;
}

void ItemManager::BeginEffect(ItemType type) const {
    Focus(type, false);
    UI_ItemDescription::CanClose = true;
    if (UI_GameScene* sceneUI = UI_GameScene::Current())
        sceneUI->ItemDescription->Close();
    StageState::CurrentItemType = ItemType::None;
    // The effect started next has to clear this when it is done, as the balloon does half a second
    // after its drop. Until then the pointer stays held.
    InputController::UsingItem = true;
    InputController::ResetCurrentBox();
}

bool ItemManager::UseBalloon(Cat* cat) {
    if (!cat || !cat->Object || cat->Has(CatGimmickType::Hidden) || cat->Has(CatGimmickType::Frozen))
        return false;
    // BalloonObject::Fly makes the same search again for its destination. Asking here first keeps
    // a balloon from being spent on a cat that no box takes.
    if (!Main::Box().GetClosestBoxPart(cat->Object->GetNode().WorldPosition(), *cat))
        return false;
    BeginEffect(ItemType::Balloon);
    Main::Object().Instantiate<BalloonObject>()->Set(cat);
    return true;
}

bool ItemManager::UseChuru(Box* box) {
    if (!IsValidBoxForChuru(box))
        return false;
    BeginEffect(ItemType::Churu);
    Main::Object().Instantiate<ChuruObject>()->Set(box);
    return true;
}

// The box only decides whether the shot is allowed; the rocket itself is sent to the cell.
bool ItemManager::UseRocket(Box* box, Cell* cell) {
    if (!cell || !IsValidBoxForRocket(box))
        return false;
    BeginEffect(ItemType::Rocket);
    Main::Object().Instantiate<RocketObject>()->Set(cell, RocketLaunchPoint());
    return true;
}

// One frozen candidate refuses the whole box: with three red cats, one of them frozen, a red box
// is not valid. Under a cheese cover the candidates are the cats with a mouse of its colour,
// whatever their own. A box whose current colour is None has no candidates.
bool ItemManager::IsValidBoxForChuru(const Box* box) {
    if (!box)
        return false;
    const IBoxGimmick* cheese = CheeseOf(*box);
    std::vector<const Cat*> candidates;
    for (const Cat* cat : Main::Cat().Cats()) {
        if (cheese ? CarriesMouseFor(*cat, *cheese)
                   : box->CurrentColor() != ColorType::None && cat->Color == box->CurrentColor())
            candidates.push_back(cat);
    }
    return !candidates.empty() &&
           std::ranges::none_of(candidates, [](const Cat* cat) { return cat->Has(CatGimmickType::Frozen); });
}

bool ItemManager::IsValidBoxForRocket(const Box* box) {
    if (!box)
        return false;
    // These covers are targets in themselves, so no matching cat is needed.
    if (box->Has(BoxGimmickType::Lock) || box->Has(BoxGimmickType::SandLock) || box->Has(BoxGimmickType::Sand) ||
        box->Has(BoxGimmickType::Ice))
        return true;
    const bool butterfly = box->Has(BoxGimmickType::Butterfly);
    const auto takenBy = [&](ColorType color) {
        // A cheese cover overrides the colour passed in, and the butterfly no longer matters.
        if (const IBoxGimmick* cheese = CheeseOf(*box))
            return AnyRocketTarget([cheese](const Cat& cat) { return CarriesMouseFor(cat, *cheese); });
        return AnyRocketTarget([&](const Cat& cat) { return IsPlainMatch(cat, color, butterfly); });
    };
    // Either colour will do. A red layer over a blue box is valid if there is a red cat without a
    // butterfly, or a cat that the blue box itself would take.
    if (const IBoxGimmick* layer = box->TryGet(BoxGimmickType::Layer)) {
        return AnyRocketTarget([layer](const Cat& cat) { return IsPlainMatch(cat, layer->Color(), false); }) ||
               takenBy(box->Color());
    }
    return takenBy(box->CurrentColor());
}

bool ItemManager::IsAvailableForRocket(const Cat& cat) {
    return !cat.Has(CatGimmickType::Frozen) && !cat.Has(CatGimmickType::ScratcherHand);
}

// The undo must name the type that was focused: the aimed views, for instance, are hidden again
// only for the rocket.
void ItemManager::Focus(ItemType type, bool active) const {
    ScreenManager& screen = Main::Screen();
    switch (type) {
    case ItemType::Balloon: {
        // Each branch also switches off the other kind of dim, so that going from one booster to
        // another never leaves both on.
        screen.ActiveDimUnderCat(false);
        screen.ActiveDimOverCat(active);
        if (!active) {
            ReturnCatLayers();
            break;
        }
        for (const Cat* cat : Main::Cat().GetFlyableCats()) {
            // The same exclusions as in UseBalloon, so that no cat is lifted out of the dark only
            // to be refused for them.
            if (cat->Object && !cat->Has(CatGimmickType::Hidden) && !cat->Has(CatGimmickType::Frozen))
                cat->Object->SetSortingLayer(BoardArt::kOverCatLayer);
        }
        break;
    }
    case ItemType::Churu:
    case ItemType::Rocket: {
        screen.ActiveDimOverCat(false);
        screen.ActiveDimUnderCat(active);
        const bool isRocket = type == ItemType::Rocket;
        for (const Box* box : Main::Box().Boxes()) {
            if (!box->Object)
                continue;
            const bool isTarget = isRocket ? IsValidBoxForRocket(box) : IsValidBoxForChuru(box);
            // When active is false this is false for every box, so the same loop that dims the
            // boxes also restores them.
            const bool underDim = active && !isTarget;
            box->Object->UnderDimView(underDim);
            // Its count goes with it, or it would stand out bright over a box in the dark.
            box->Object->SetCountCanvasUnderDim(underDim);
            if (isRocket)
                box->Object->ShowAimedViews(active && isTarget);
        }
        if (!active) {
            ReturnCatLayers();
            break;
        }
        for (const Cat* cat : Main::Cat().Cats()) {
            if (cat->Object)
                cat->Object->SetSortingLayer(BoardArt::kOverBoardLayer);
        }
        break;
    }
    default:
        return;
    }
    // The blocks are hidden for as long as the focus lasts. The clock and None have returned above
    // and leave them alone.
    for (const Block* block : Main::Block().GetBlocks()) {
        if (block->BlockObject)
            block->BlockObject->Show(!active);
    }
}

void ItemManager::ReportUse(ItemType type) {
    StageAnalytics::ItemUsed(type);
}

} // namespace wf
