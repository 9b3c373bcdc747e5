/*
 * Keeps a value between two bounds and shows it as the fill of an image, the place of a handle, or
 * both. Drags, tweens and range changes all go through SetValue, which rounds, clamps, redraws and
 * reports a change. Oriented converts between shares of the range and places along the track.
 */
#include "engine/widgets/controls/slider.h"

#include "engine/scene/attributes.h"
#include "engine/widgets/layout/layout.h"
#include "engine/widgets/pointer/pointer.h"

namespace wf {

/// A component of its own, so that a mere progress bar leaves taps and drags to the button or the list that it is on.
class Slider::Grip final : public Component, public IPressHandler, public IDragHandler {
public:
    explicit Grip(Slider& slider) : _slider(slider) {}

private:
    void OnPointerDown(const PointerEvent& event) override { _slider.DragTo(event.position); }
    void OnDrag(const PointerEvent& event) override { _slider.DragTo(event.position); }

    Slider& _slider;
};

void Slider::Configure(const Attributes& attributes) {
    attributes.Read("min", _min);
    attributes.Read("max", _max);
    attributes.Read("whole", _isWhole);
    attributes.Read("direction", _direction);
    // Read after the bounds and the rounding, which SetValue applies.
    SetValue(attributes.Get("value", _min));
    AddBackdrop(GetNode(), attributes);
    if (attributes.Get("draggable", false))
        GetNode().Add<Grip>(*this);
}

void Slider::OnCreate() {
    _fill = GetNode().Find<Image>("Fill");
    _handle = GetNode().Find("Handle");
    Show();
}

void Slider::SetValue(float value) {
    value = std::max(_min, std::min(_isWhole ? std::nearbyint(value) : value, _max));
    const bool changes = std::exchange(_value, value) != value;
    // Redraws even when the value stays, because SetRange may have changed its share of the range.
    Show();
    if (changes)
        OnValueChanged(value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
}

Tween Slider::TweenValue(float to, float seconds) {
    return Tween::To(
        this, [this] { return _value; }, [this](float value) { SetValue(value); }, to, seconds);
}

int Slider::Axis() const {
    return _direction == FillDirection::Up || _direction == FillDirection::Down ? kAxisY : kAxisX;
}

float Slider::Oriented(float share) const {
    // Its own inverse, so Show and DragTo can both use it.
    return _direction == FillDirection::Left || _direction == FillDirection::Down ? 1 - share : share;
}

void Slider::DragTo(Vec2 screenPoint) {
    // The handle's anchors are shares of its parent, so the pointer is measured against that same
    // node.
    const Node& track = _handle ? *_handle->Parent() : GetNode();
    const Rect rect = track.LocalRect();
    const float share = InverseLerp(rect.min[Axis()], rect.max[Axis()], ScreenToLocal(track, screenPoint)[Axis()]);
    // At 100 on a track from 0 to 400 the share is 0.25; with direction Left and a range of 0 to
    // 10, the value is 7.5. SetValue holds points beyond the track to the bounds.
    SetValue(Lerp(_min, _max, Oriented(share)));
}

void Slider::Show() {
    if (_fill) {
        _fill->fillDirection = _direction;
        _fill->SetFill(NormalizedValue());
    }
    if (_handle) {
        Rect anchors{_handle->AnchorMin(), _handle->AnchorMax()};
        // Only the sliding axis is changed; across it, the handle keeps its own anchors.
        anchors.min[Axis()] = anchors.max[Axis()] = Oriented(NormalizedValue());
        _handle->SetAnchors(anchors.min, anchors.max);
    }
}

} // namespace wf
