// The furious cat that fills the screen when an angry cat's patience runs out. It plays each time it is shown.
#pragma once

#include "ui/base/ui.h"

namespace wf {

class UI_AngryCat final : public UI {
public:
    /// Its yowl: the animation is over.
    Event<> Nyaaang;

    /// Replaces the listeners.
    void Set(Action onAnimationEnd);

private:
    void OnEnable() override;
    void PlayAngry();
    void OnAnimationEnd() { Nyaaang(); }

    Tween _animation;
};

} // namespace wf
