/*
 * Drives the guiding hand through two guides that share one pointer, one sequence and one preview,
 * which is why each begins with KillTweens. For a booster, UseItemGuide enters the tutorial state,
 * dims the screen and beats the hand beside the button; closing the focus then raises an event
 * that sends the hand to a target on the board. For a swipe, a copy of the box and the hand travel
 * together in a loop. Set comes before either of them and ties the end of the guide to the start
 * of the game.
 */
#include "stage/guide/ui_guide.h"

#include "board/board_art.h"
#include "board/box/box.h"
#include "board/box/box_manager.h"
#include "board/box/box_object.h"
#include "board/box/box_part.h"
#include "board/box/box_part_object.h"
#include "board/input/input_controller.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "core/scenes/screen_manager.h"
#include "core/stage/game_events.h"
#include "core/stage/stage_state.h"
#include "engine/assets/sprite.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "gimmicks/cat/cat.h"
#include "gimmicks/cat/cat_manager.h"
#include "gimmicks/cat/cat_object.h"
#include "stage/boosters/item_manager.h"
#include "stage/boosters/ui_items.h"
#include "stage/guide/guide_art.h"
#include "stage/hud/ui_game_scene.h"
#include "ui/base/ui_image.h"
#include "ui/base/ui_text.h"

namespace wf {
namespace {

/// The finger starts a little below the middle of the box.
constexpr Vec2 kFingerOffset{0, -0.125f};
constexpr float kPressScale = 1.2f;
constexpr float kPressSeconds = 0.3f;
constexpr float kSwipeSeconds = 0.75f;
constexpr float kBeatSeconds = 0.25f;
/// The hand rests beside what it points at, its fingertip on it.
constexpr Vec2 kBesideButton{25, -75};
// In world units, so it is added before the change to screen coordinates, whereas kBesideButton is
// added to an anchored position.
constexpr Vec2 kBesideTarget{0.5f, -0.5f};

// The hand is placed by screen position, so a point on the board has to go through the camera
// first.
Vec2 ToScreen(Vec2 world) {
    return Main::Screen().Camera()->WorldToScreen(world);
}

/// Something that the booster will do for, in the world; none when there is nothing.
std::optional<Vec2> TargetOf(ItemType type) {
    switch (type) {
    case ItemType::Churu:
    case ItemType::Rocket: {
        std::vector<const Box*> boxes;
        for (const Box* box : Main::Box().Boxes()) {
            // The rocket wants a box part that it may be fired at; the treat, a plain box.
            if (box->Object && (type == ItemType::Rocket ? ItemManager::IsValidBoxForRocket(box) && box->Count() > 1
                                                         : box->Gimmicks().empty()))
                boxes.push_back(box);
        }
        // Pick needs something to pick from, so each list is tested before it is used.
        if (boxes.empty())
            return std::nullopt;
        std::vector<const BoxPart*> parts;
        for (const BoxPart* part : Random::Game().Pick(boxes)->GetParts()) {
            if (part->Object)
                parts.push_back(part);
        }
        if (parts.empty())
            return std::nullopt;
        return Random::Game().Pick(parts)->Object->GetNode().WorldPosition();
    }
    case ItemType::Balloon: {
        std::vector<Cat*> cats = Main::Cat().GetFlyableCats();
        // A cat without an object has no position to point at.
        std::erase_if(cats, [](const Cat* cat) { return !cat->Object; });
        if (cats.empty())
            return std::nullopt;
        return Random::Game().Pick(cats)->Object->GetNode().WorldPosition();
    }
    // The clock ends up here: it has no target, and PointerToTarget then leaves the hand where it
    // is.
    default:
        return std::nullopt;
    }
}

// Keeps the swipe straight, along the axis on which the cat is farther away. From a box at (1, 1)
// to a cat at (4, 2) the distances are 3 and 1, so the target is (4, 1). A tie goes sideways.
Vec2 SwipeTarget(Vec2 box, Vec2 cat) {
    const Vec2 distance = glm::abs(cat - box);
    return distance.x >= distance.y ? Vec2(cat.x, box.y) : Vec2(box.x, cat.y);
}

} // namespace

// ---- UI_Focus

void UI_Focus::Initialize() {
    _mask = Need("Mask");
}

// Without a game scene or a button for the booster the mask stays where it was, yet the focus is
// shown and OnFocus raised all the same.
void UI_Focus::SetFocusOn(ItemType type) {
    SetShown(true);
    if (UI_GameScene* sceneUI = UI_GameScene::Current()) {
        if (const UI_ItemButton* button = sceneUI->Items->GetItemButton(type))
            _mask->SetWorldPosition(button->GetNode().WorldPosition());
    }
    OnFocus();
}

// The listeners run while the focus is still shown. In the booster guide this is the step that
// leads to PointerToTarget.
void UI_Focus::FocusOff() {
    OnFocusClosed();
    SetShown(false);
}

Vec2 UI_Focus::Position() const {
    return _mask->WorldPosition();
}

// ---- UI_Guide

void UI_Guide::Initialize() {
    _focus = Need<UI_Focus>();
    _dim = Need<UI_Image>("Dim");
    _pointer = Need("Pointer");
    _bubble = Need("Bubble");
    _txtGuide = Need<UI_Text>("txtGuide");
}

// Belongs before UseItemGuide, which shows the focus and the dim that are hidden here; called
// after it, this would take them away again.
void UI_Guide::Set() {
    GameEvents::OnGameStart.Add(this, [this] { End(); });
    _focus->SetShown(false);
    _dim->SetShown(false);
}

void UI_Guide::End() {
    KillTweens();
    // Otherwise closing the focus later would still move the hand of a guide that is over.
    _focus->OnFocusClosed.Remove(this);
    SetShown(false);
}

void UI_Guide::OnDisable() {
    GameEvents::OnGameStart.Remove(this);
    _focus->OnFocusClosed.Remove(this);
    KillTweens();
}

// Type is kept because PointerToTarget needs it later, when the focus closes.
void UI_Guide::UseItemGuide(ItemType type) {
    Type = type;
    KillTweens();
    StageState::SetState(GameState::InTutorial);
    SetGuideText({}, false);
    _dim->SetShown(true);
    _focus->SetFocusOn(type);
    // The focus has to be on the button already, since its position is read here. The nudge comes
    // second, because setting the world position would overwrite it.
    _pointer->SetWorldPosition(_focus->Position());
    _pointer->SetAnchoredPosition(_pointer->AnchoredPosition() + kBesideButton);
    // KillTweens has left the scale at 1, so a beat goes from 1 to 1.2 and back in half a second.
    _sequence = _pointer->TweenScale(kPressScale, kBeatSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
    _focus->OnFocusClosed.Add(this, [this] { PointerToTarget(); });
}

void UI_Guide::SetFocusOff() {
    _focus->FocusOff();
}

// Opens the board to input and lifts the dim. The beat is not stopped, so the hand goes on pulsing
// at its new place.
void UI_Guide::PointerToTarget() {
    InputController::AllowInput = true;
    _dim->SetShown(false);
    if (const std::optional<Vec2> target = TargetOf(Type))
        SetPointerPosition(ToScreen(*target + kBesideTarget));
}

// The box and the cat must both have their objects, which are read here without a test.
void UI_Guide::TouchSwipeGuide(const Box& box, const Cat& cat) {
    KillTweens();
    InputController::AllowInput = true;
    _dim->SetShown(false);
    SetGuideText(Main::Locale().Get("Guide", GuideArt::kSwipe), true);
    CreatePreview(box);

    const Vec2 start = box.Object->GetNode().WorldPosition();
    const Vec2 target = SwipeTarget(start, cat.Object->GetNode().WorldPosition());
    // Holds its points by value, since the sequence calls it long after this method has returned.
    // The hand's offset melts away on the way: 0.125 below the line at t = 0, half of that midway,
    // and none at the target.
    const auto swipe = [this, start, target](float t) {
        _preview->SetWorldPosition(Lerp(start, target, t));
        SetPointerPosition(ToScreen(Lerp(start + kFingerOffset, target, t)));
    };
    const auto scale = [this](float size) {
        _pointer->SetScale(size);
        _preview->SetScale(size);
    };
    // The loop opens with the press, which only scales, so the hand and the copy have to be put in
    // place first.
    swipe(0);
    // One round is 0.3 seconds growing, 0.3 shrinking and 0.75 gliding, 1.35 in all; then both
    // jump back to the start.
    _sequence = Tween::Sequence(this)
                    .Append(Tween::Value(_preview, 1.0f, kPressScale, kPressSeconds, scale))
                    .Append(Tween::Value(_preview, kPressScale, 1.0f, kPressSeconds, scale))
                    .Append(Tween::Progress(_preview, kSwipeSeconds, swipe).SetEase(Ease::Linear))
                    .AppendCallback([swipe] { swipe(0); })
                    .SetLoops(Tween::kForever);
}

void UI_Guide::SetGuideText(std::string_view text, bool isOn) {
    _txtGuide->SetText(text);
    _bubble->SetActive(isOn);
}

// Overwrites _preview, so an earlier copy has to be destroyed first, as KillTweens does. The
// sprite follows the box's current color and its shape key, so the copy looks like the box.
void UI_Guide::CreatePreview(const Box& box) {
    _preview = Templates::Instantiate(GuideArt::kPreview);
    _preview->Need<SpriteRenderer>().SetSprite(
        Sprite::Get(BoardArt::Box(box.CurrentColor(), box.Object->KatachiKey())));
}

void UI_Guide::KillTweens() {
    _sequence.Kill();
    _pointer->KillTweens();
    // A beat cut short would leave the hand at any size up to 1.2.
    _pointer->SetScale(1);
    // The handle is emptied before the node is destroyed, so a second call, as from End and then
    // OnDisable, finds nothing to destroy.
    if (Node* preview = std::exchange(_preview, nullptr))
        preview->Destroy();
}

} // namespace wf
