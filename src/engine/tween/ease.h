// The standard easing curves.
#pragma once

#include "engine/base/enum_names.h"

namespace wf {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on
WF_ENUM_NAMES(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
              InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack,
              InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce);

/// With this, a "back" curve overshoots by a tenth.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// How far along the way a curve is at time t, from 0 to 1. Every curve starts at 0 and ends at 1 exactly.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

} // namespace wf
