/*
 * Runs one endless tween per component: showing the node starts it unless playOnEnable is off, and
 * hiding the node stops it. Play asks the subclass's Animate for the tween; Stop kills it and has
 * Restore undo what it did to the node.
 */
#include "ui/effects/idle_motions.h"

#include "engine/scene/attributes.h"

namespace wf {

void IdleMotion::Configure(const Attributes& attributes) {
    attributes.Read("playOnEnable", _playOnEnable);
    attributes.Read("ease", _ease);
}

void IdleMotion::OnEnable() {
    if (_playOnEnable)
        Play();
}

void IdleMotion::Play() {
    // Puts the node back at rest before Animate measures it; a heartbeat restarted in mid-growth
    // would otherwise take the swollen size for its base.
    Stop();
    _tween = Animate(GetNode());
}

void IdleMotion::Stop() {
    // Without a tween, Restore could write values that Animate has not saved yet.
    if (!_tween.IsActive())
        return;
    _tween.Kill();
    Restore(GetNode());
}

void UI_HeartBeat::Configure(const Attributes& attributes) {
    IdleMotion::Configure(attributes);
    attributes.Read("firstBeat", _firstBeat);
    attributes.Read("secondBeat", _secondBeat);
    attributes.Read("rest", _restDuration);
    attributes.Read("doubleBeat", _doubleBeat);
}

Tween UI_HeartBeat::Animate(Node& node) {
    _baseScale = node.Scale();
    const Tween sequence = Tween::Sequence(this);
    // With growth 0.15 and 0.18 seconds, the node swells to 1.15 times its base in 0.09 seconds
    // and shrinks back in another 0.09.
    const auto beat = [&](float growth, float seconds) {
        sequence.Append(node.TweenScale(_baseScale * (1 + growth), seconds / 2).SetEase(_ease))
            .Append(node.TweenScale(_baseScale, seconds / 2).SetEase(_ease));
    };
    beat(_firstBeat.x, _firstBeat.y);
    if (_doubleBeat)
        beat(_secondBeat.x, _secondBeat.y);
    return sequence.AppendInterval(_restDuration).SetLoops(Tween::kForever);
}

void UI_ShakeImage::Configure(const Attributes& attributes) {
    IdleMotion::Configure(attributes);
    attributes.Read("angle", _angle);
    attributes.Read("seconds", _duration);
}

Tween UI_ShakeImage::Animate(Node& node) {
    node.SetRotation(_angle);
    return node.TweenRotation(-_angle, _duration).SetEase(_ease).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void UI_Spin::Configure(const Attributes& attributes) {
    IdleMotion::Configure(attributes);
    attributes.Read("turnSeconds", _duration);
}

Tween UI_Spin::Animate(Node& node) {
    // The sign of the duration only picks the direction: 24 gives -360 degrees in 24 seconds, -24
    // gives 360 in the same time.
    return node.TweenSpin(std::copysign(360.0f, -_duration), std::abs(_duration))
        .SetEase(_ease)
        .SetLoops(Tween::kForever)
        .SetUnscaled();
}

void UI_Bob::Configure(const Attributes& attributes) {
    IdleMotion::Configure(attributes);
    attributes.Read("bob", _offset);
    attributes.Read("bobSeconds", _duration);
}

Tween UI_Bob::Animate(Node& node) {
    _rest = node.AnchoredPosition();
    return node.TweenAnchored(_rest + _offset, _duration).SetEase(_ease).SetLoops(Tween::kForever, LoopType::Yoyo);
}

} // namespace wf
