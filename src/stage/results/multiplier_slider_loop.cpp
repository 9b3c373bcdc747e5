/*
 * Turns a multiplier into a stop index and moves the slider and its label through one callback, so
 * that the two agree throughout the loop.
 */
#include "stage/results/multiplier_slider_loop.h"

#include "engine/widgets/controls/slider.h"
#include "ui/base/ui_text.h"

#include <algorithm>

namespace wf {

int MultiplierSliderLoop::StopOf(int multiplier) {
    const auto found = std::ranges::find(MULTIPLIER_STEPS, multiplier);
    return found == MULTIPLIER_STEPS.end() ? 0 : static_cast<int>(found - MULTIPLIER_STEPS.begin());
}

void MultiplierSliderLoop::Play(const Object* owner, Slider& slider, UI_Text& handle, int multiplier,
                                float delaySeconds) {
    const float reached = static_cast<float>(StopOf(multiplier));
    // The handle names the stop nearest to it.
    const auto show = [slider = Handle(&slider), handle = Handle(&handle)](float stop) {
        if (!slider || !handle)
            return;
        slider->SetValue(stop);
        // A slider value of 2.6 rounds to index 3, and the label reads x25.
        handle->SetText(fmt::format("x{}", MULTIPLIER_STEPS.at(RoundToInt(slider->Value()))));
    };
    _loop.Kill();
    // The stops are indices, not multipliers: five steps give a range of 0 to 4, with x100 at 4.
    slider.SetRange(0, MULTIPLIER_STEPS.size() - 1);
    show(reached);
    _loop = Tween::Sequence(owner)
                .AppendInterval(delaySeconds)
                .Append(Tween::Value(owner, reached, 0.0f, kRunSeconds, show).SetEase(Ease::OutCubic))
                .AppendInterval(kRestAtZeroSeconds)
                .AppendCallback([show, reached] { show(reached); })
                .SetLoops(Tween::kForever);
}

} // namespace wf
