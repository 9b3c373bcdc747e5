/*
 * Runs a countdown for one cat and shows it on a badge, which pulses red towards the end. The
 * model makes the timer and decides when it stands still, while the view listens to the timer's
 * events. OnSecond writes the time and starts or ends the warning. OnTimeEnd blocks input and
 * brings up an overlay, whose own event then fails the stage.
 */
#include "gimmicks/cat_gimmicks/traits/cat_angry.h"

#include "board/input/input_controller.h"
#include "core/stage/game_events.h"
#include "core/stage/stage_state.h"
#include "core/time/time_manager.h"
#include "engine/widgets/label.h"
#include "gimmicks/cat/cat.h"
#include "gimmicks/cat/cat_object.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/ui_angry_cat.h"

namespace wf {
namespace {

constexpr float kWarningSeconds = 10;
constexpr Color kWarningColor = Color::Hex(0xFF0000);
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.25f;

} // namespace

// The cat's index is part of the timer's key, so that angry cats on one board have a timer each.
CatAngry::CatAngry(wf::Cat* cat, int seconds)
    : CatGimmickBase(cat, {.Type = CatGimmickType::Angry, .Count = seconds}),
      Timer(Main::Time().NewTimer(TimerKey::AngryTimer + std::to_string(cat->Index), static_cast<float>(seconds))) {
    // There is no view yet, so this always pauses the timer.
    RefreshPause();
    // The board may have been built while the last attempt's freeze still showed.
    GameEvents::OnGameStart.Add(this, &CatAngry::RefreshPause);
}

void CatAngry::GenerateNewObject() {
    _gimmickObject = MakeView<CatAngryObject>(this);
    // The view now exists, so the countdown may start, provided the cat is active and time is not
    // frozen.
    RefreshPause();
}

void CatAngry::OnRemoved() {
    CatGimmickBase::OnRemoved();
    Main::Object().Destroy(_gimmickObject);
}

void CatAngry::RefreshPause() const {
    if (Timer)
        Timer->Pause = !_gimmickObject || !Cat()->IsActive() || StageState::IsFrozen;
}

void CatAngryObject::FindChildren() {
    _badge = &GetNode().Need("Badge");
    _txtTime = &GetNode().Need<Label>("txtTime");
}

// This also serves as a reset, when time has been added during the warning or after the end.
void CatAngryObject::Set(CatAngry* angry) {
    Bind(angry);
    _over = false;
    // The pulse must be dead before OnSecond is called below. With more than ten seconds left,
    // OnSecond would take a live pulse as a reason to call Set again, without end.
    _pulse.Kill();
    _badge->SetActive(true);
    _badge->SetScale(1);
    _txtTime->SetColor(Color::White());
    if (NyoTimer* timer = angry->Timer) {
        timer->OnSecond.Add(this, &CatAngryObject::OnSecond);
        timer->OnChangeTime.Add(this, &CatAngryObject::OnChangeTime);
        timer->OnTimeEnd.Add(this, &CatAngryObject::OnTimeEnd);
        OnSecond(*timer);
    }
}

void CatAngryObject::OnSecond(const NyoTimer& timer) {
    _txtTime->SetText(timer.GetSecondString());
    // If the time goes from 8 seconds to 20, the pulse is still active and the badge is reset. At
    // 10 the warning starts, and at 9 it is running already, so neither branch is taken.
    if (timer.Current() > kWarningSeconds && _pulse.IsActive())
        Set(Gimmick());
    else if (timer.Current() <= kWarningSeconds && !_pulse.IsActive())
        StartWarning();
}

void CatAngryObject::StartWarning() {
    const auto beat = [this](float t) {
        _badge->SetScale(Lerp(1.0f, kPulseScale, t));
        _txtTime->SetColor(Lerp(Color::White(), kWarningColor, t));
    };
    _pulse = Tween::Progress(this, kPulseSeconds, beat).SetLoops(Tween::kForever, LoopType::Yoyo);
}

// The player has paid for more time, so the same cat can lose the stage again.
void CatAngryObject::OnChangeTime(const NyoTimer& timer) {
    if (_over && timer.Current() > 0)
        Set(Gimmick());
}

void CatAngryObject::OnTimeEnd() {
    if (Main::IsEditorMode)
        return;
    _over = true;
    InputController::AllowInput = false;
    _badge->SetActive(false);
    UI_AngryCat* overlay = Main::UI().CreateComponent<UI_AngryCat>();
    overlay->Set([overlay] { Main::UI().Destroy(overlay); });
    // The model listens: it outlasts this view, and ends with its stage.
    overlay->Nyaaang.Add(Gimmick(), [] { StageState::FailIfPlaying(GameFailureType::AngryOver); });
}

void CatAngryObject::OnRelease() {
    CatGimmickObject::OnRelease();
    // Input is given back only if this view's cat had run out of time, so a cat collected in time
    // leaves a block set elsewhere alone. The flag is cleared for the next use of the view.
    if (std::exchange(_over, false))
        InputController::AllowInput = true;
    // The view goes back to its pool and must not hear the old cat's timer there.
    if (NyoTimer* timer = Gimmick()->Timer) {
        timer->OnSecond.Remove(this);
        timer->OnChangeTime.Remove(this);
        timer->OnTimeEnd.Remove(this);
    }
}

} // namespace wf
