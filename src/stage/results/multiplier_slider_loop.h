// What a loss costs during a smelt festival streak, shown over and over: on a slider of the festival's five
// multipliers, the present one slides down to x1, rests, and snaps back.
#pragma once

#include "engine/tween/tween.h"

#include <array>

namespace wf {

class Slider;
class UI_Text;

class MultiplierSliderLoop {
public:
    static constexpr std::array MULTIPLIER_STEPS{1, 5, 10, 25, 100};
    static constexpr float kRunSeconds = 1.2f;
    static constexpr float kRestAtZeroSeconds = 0.6f;

    /// The stop of a multiplier on the slider; 0 for one that is not among them.
    static int StopOf(int multiplier);

    /// Each round waits `delaySeconds` at the multiplier first. Ends with `owner`, or at Stop.
    void Play(const Object* owner, Slider& slider, UI_Text& handle, int multiplier, float delaySeconds);
    void Stop() { _loop.Kill(); }

private:
    Tween _loop;
};

} // namespace wf
