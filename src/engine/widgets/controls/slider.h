// A bar that shows a value between two others: a progress bar or, when it is draggable, a slider.
//
//     <Slider name="Progress" sprite="Kit_Bar" size="520 60" max="12" value="8">
//       <Image name="Fill" sprite="Kit_Fill_Yellow" anchor="fill" margin="6"/>
//       <Image name="Handle" sprite="Kit_Knob_On"/>
//     </Slider>
//
// The image "Fill" is filled to the value, and the node "Handle" rides along its parent; both may be left out.
//
// Attributes: min, max, value, whole (whole numbers only), direction (Right, Left, Up, Down), draggable, sprite, color.
#pragma once

#include "engine/widgets/image.h"

namespace wf {

class Slider : public Component {
public:
    Event<float> OnValueChanged;

    float Value() const { return _value; }
    /// Clamps it to the range.
    void SetValue(float value);
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);
    void SetMaxValue(float max) { SetRange(_min, max); }
    float NormalizedValue() const { return InverseLerp(_min, _max, _value); }
    /// Its target is the slider.
    Tween TweenValue(float to, float seconds);

protected:
    void Configure(const Attributes& attributes) override;
    void OnCreate() override;

private:
    class Grip;

    int Axis() const;
    /// A share of the range as a share of the rectangle from its lower left, and the other way.
    float Oriented(float share) const;
    void DragTo(Vec2 screenPoint);
    void Show();

    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _isWhole = false;
    FillDirection _direction = FillDirection::Right;
    Image* _fill = nullptr;
    Node* _handle = nullptr;
};

} // namespace wf
