// How the top bar warns that time is running out. In the last minute the clock beats; at 30 and at 20 seconds the edge
// of the screen flashes once, and from 10 on without a break.
#pragma once

#include "engine/tween/tween.h"
#include "ui/base/ui.h"

namespace wf {

class Image;

/// Works on "txtTime" and "imgWarning" below it.
class TimerWarnings final : public UI {
public:
    /// Once a second.
    void UpdateTimerEffects(int remainingSeconds);
    void StopAll();

private:
    void Initialize() override;
    void OnDisable() override { StopAll(); }

    void StartScaleAnimation();
    void StopScaleAnimation();
    void StartBackgroundFlash();
    void StartFlash();
    void StopFlash();

    Node* _time = nullptr;
    Image* _imgWarning = nullptr;
    Tween _scaleTween;
    Tween _flashTween;
    Tween _urgentFlashSequence;
};

} // namespace wf
