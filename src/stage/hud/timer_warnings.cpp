/*
 * Chooses warnings from the seconds left and runs them on three tweens: a beat of the clock, a
 * single flash and an endless one. Starting a warning that is still running does nothing, so the
 * update can be called again and again. Both flashes work on the alpha of the same image.
 */
#include "stage/hud/timer_warnings.h"

#include "engine/widgets/image.h"

namespace wf {
namespace {

constexpr int kBeatFrom = 60;
constexpr int kUrgentFrom = 10;
// Compared for equality, so an update that skips 30 also skips its flash.
constexpr std::array kFlashAt{30, 20};

} // namespace

void TimerWarnings::Initialize() {
    _time = Need("txtTime");
    _imgWarning = Need<Image>("imgWarning");
}

void TimerWarnings::UpdateTimerEffects(int remainingSeconds) {
    if (remainingSeconds > kBeatFrom)
        StopScaleAnimation();
    else
        StartScaleAnimation();

    // Time that climbs above 10 again ends the flash. At 0 neither branch runs, and a flash under
    // way goes on until StopAll.
    if (remainingSeconds > kUrgentFrom)
        StopFlash();
    else if (remainingSeconds > 0)
        StartFlash();

    if (std::ranges::count(kFlashAt, remainingSeconds) > 0)
        StartBackgroundFlash();
}

void TimerWarnings::StopAll() {
    StopScaleAnimation();
    _flashTween.Kill();
    _urgentFlashSequence.Kill();
    _imgWarning->SetAlpha(0);
}

// Two loops of 0.1 seconds take the clock to 1.4 and back, so the beat is over before the next
// second starts another.
void TimerWarnings::StartScaleAnimation() {
    if (!_scaleTween.IsActive())
        _scaleTween = _time->TweenScale(1.4f, 0.1f).SetEase(Ease::InOutSine).SetLoops(2, LoopType::Yoyo);
}

void TimerWarnings::StopScaleAnimation() {
    _scaleTween.Kill();
    // A beat killed halfway would leave the clock enlarged.
    _time->SetScale(1);
}

void TimerWarnings::StartBackgroundFlash() {
    if (_flashTween.IsActive())
        return;
    _flashTween = Tween::Sequence(this)
                      .Append(_imgWarning->TweenAlpha(0.6f, 0.25f))
                      .Append(_imgWarning->TweenAlpha(0, 0.25f).SetEase(Ease::InQuad));
}

void TimerWarnings::StartFlash() {
    if (_urgentFlashSequence.IsActive())
        return;
    _urgentFlashSequence = Tween::Sequence(this)
                               .Append(_imgWarning->TweenAlpha(0.8f, 0.2f))
                               .Append(_imgWarning->TweenAlpha(0, 0.2f))
                               .SetLoops(Tween::kForever);
}

void TimerWarnings::StopFlash() {
    // Without this test each update above 10 would set the alpha to 0, even in the middle of a
    // single flash.
    if (!_urgentFlashSequence.IsActive())
        return;
    _urgentFlashSequence.Kill();
    _imgWarning->SetAlpha(0);
}

} // namespace wf
