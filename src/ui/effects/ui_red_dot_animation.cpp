/*
 * Gives IdleMotion a nod that swells and tilts the dot, then eases it back. Animate saves the pose
 * it starts from, for Restore.
 */
#include "ui/effects/ui_red_dot_animation.h"

#include "engine/scene/node.h"

namespace wf {

Tween UI_RedDotAnimation::Animate(Node& node) {
    _defaultScale = node.Scale();
    _defaultRotation = node.Rotation();
    // Join runs the turn alongside the scaling before it, so a loop takes 0.25 + 0.25 + 0.8 = 1.3
    // seconds.
    return Tween::Sequence(this)
        .Append(node.TweenScale(_defaultScale * ScaleFactor, BeatDuration).SetEase(_ease))
        .Join(node.TweenRotation(RotationAngle, BeatDuration).SetEase(_ease))
        .Append(node.TweenScale(_defaultScale, BeatDuration).SetEase(Ease::InQuad))
        .Join(node.TweenRotation(0, BeatDuration).SetEase(Ease::InQuad))
        .AppendInterval(RestDuration)
        .SetLoops(Tween::kForever);
}

void UI_RedDotAnimation::Restore(Node& node) {
    node.SetScale(_defaultScale);
    node.SetRotation(_defaultRotation);
}

} // namespace wf
