// The "+10" that floats up from the clock when it is given time.
#pragma once

#include "ui/base/ui.h"

namespace wf {

class UI_IncreaseTime final : public UI {
public:
    static constexpr float FADE_DURATION = 1.2f;

    /// It rises from that place in its parent, and removes itself when it has faded.
    void Set(int amount, Vec2 position);
};

} // namespace wf
