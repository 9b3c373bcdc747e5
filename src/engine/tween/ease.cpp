#include "engine/tween/ease.h"

#include "engine/base/math.h"

namespace wf {
namespace {

float BounceOut(float t) {
    constexpr float kFall = 7.5625f;
    constexpr float kBeats = 2.75f;
    const auto hop = [t](float middle, float top) {
        return kFall * (t - middle / kBeats) * (t - middle / kBeats) + top;
    };
    const float beat = t * kBeats;
    return beat < 1      ? hop(0, 0)
           : beat < 2    ? hop(1.5f, 0.75f)
           : beat < 2.5f ? hop(2.25f, 0.9375f)
                         : hop(2.625f, 0.984375f);
}

float EaseIn(Ease family, float t, float overshoot) {
    switch (family) {
    case Ease::InSine:
        return 1 - std::cos(t * kPi / 2);
    case Ease::InQuad:
        return t * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::InExpo:
        return std::exp2(10 * (t - 1));
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::InBack:
        return t * t * ((overshoot + 1) * t - overshoot);
    case Ease::InElastic:
        return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
    default:
        return 1 - BounceOut(1 - t);
    }
}

} // namespace

// The curves come in threes: "out" is "in" turned half round, and "in-out" is one after the other.
float Evaluate(Ease ease, float t, float overshoot) {
    if (ease == Ease::Linear || t <= 0 || t >= 1)
        return Clamp01(t);
    const int variant = (static_cast<int>(ease) - 1) % 3;
    const auto in = [&](float time) {
        return EaseIn(static_cast<Ease>(static_cast<int>(ease) - variant), time, overshoot);
    };
    if (variant == 0)
        return in(t);
    if (variant == 1)
        return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace wf
