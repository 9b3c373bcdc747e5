#include "stage/guide/ui_guide.h"

#include "board/box/box.h"
#include "board/box/box_object.h"
#include "board/input/input_controller.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "core/scenes/screen_manager.h"
#include "core/stage/game_events.h"
#include "engine/assets/sprite.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "gimmicks/cat/cat.h"
#include "gimmicks/cat/cat_object.h"
#include "ui/base/ui_text.h"

namespace wf {
namespace {

/// The finger starts a little below the middle of the box.
constexpr Vec2 kFingerOffset{0, -0.125f};
constexpr float kPressScale = 1.2f;
constexpr float kPressSeconds = 0.3f;
constexpr float kSwipeSeconds = 0.75f;

Vec2 SwipeTarget(Vec2 box, Vec2 cat) {
    const Vec2 distance = glm::abs(cat - box);
    return distance.x >= distance.y ? Vec2(cat.x, box.y) : Vec2(box.x, cat.y);
}

} // namespace

void UI_Guide::Initialize() {
    _pointer = Need("Pointer");
    _bubble = Need("Bubble");
    _txtGuide = Need<UI_Text>("txtGuide");
}

void UI_Guide::Set() {
    GameEvents::OnGameStart.Add(this, [this] { SetShown(false); });
}

void UI_Guide::OnDisable() {
    GameEvents::OnGameStart.Remove(this);
    KillTweens();
}

void UI_Guide::TouchSwipeGuide(const Box& box, const Cat& cat) {
    KillTweens();
    InputController::AllowInput = true;
    SetGuideText(Main::Locale().Get("Guide", "Swipe"), true);
    CreatePreview(box);

    const Vec2 start = box.Object->GetNode().WorldPosition();
    const Vec2 target = SwipeTarget(start, cat.Object->GetNode().WorldPosition());
    const auto swipe = [this, start, target](float t) {
        _preview->SetWorldPosition(Lerp(start, target, t));
        SetPointerPosition(Main::Screen().Camera()->WorldToScreen(Lerp(start + kFingerOffset, target, t)));
    };
    const auto scale = [this](float size) {
        _pointer->SetScale(size);
        _preview->SetScale(size);
    };
    swipe(0);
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

void UI_Guide::CreatePreview(const Box& box) {
    _preview = Templates::Instantiate("Preview");
    const std::string sprite = fmt::format("Block_{}_{}", NameOf(box.CurrentColor()), box.Object->KatachiKey());
    _preview->Need<SpriteRenderer>().SetSprite(Sprite::Get(sprite));
}

void UI_Guide::KillTweens() {
    _sequence.Kill();
    _pointer->KillTweens();
    _pointer->SetScale(1);
    if (Node* preview = std::exchange(_preview, nullptr))
        preview->Destroy();
}

} // namespace wf
