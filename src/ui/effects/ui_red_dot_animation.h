// The nod with which a notification dot asks for attention, for as long as it is shown.
#pragma once

#include "ui/effects/idle_motions.h"

namespace wf {

class UI_RedDotAnimation final : public IdleMotion {
public:
    static constexpr float BeatDuration = 0.25f;
    static constexpr float RestDuration = 0.8f;
    static constexpr float ScaleFactor = 1.1f;
    static constexpr float RotationAngle = -15;

    UI_RedDotAnimation() : IdleMotion(Ease::OutBack) {}

private:
    Tween Animate(Node& node) override;
    void Restore(Node& node) override;

    Vec2 _defaultScale{1};
    float _defaultRotation = 0;
};

} // namespace wf
