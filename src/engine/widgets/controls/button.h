// A button. While it is held down it is drawn a little smaller and darker, with all that is on it; the node's own
// scale is left alone, for tweens to use.
//
//     <Button name="btnPlay" sprite="Button_Green" size="420 150"><Label text="Play" outline="#1C5418"/></Button>
//     <Button name="btnDim" anchor="fill"/>       an invisible one
//
// Attributes: pressLook (true, unless the anchor is "fill"), interactable, and those of Image.
#pragma once

#include "engine/widgets/controls/control.h"

namespace wf {

class Button : public Control {
public:
    Event<> OnClick;
    bool pressLook = true;

    bool IsPressed() const { return _isPressed; }

protected:
    void Configure(const Attributes& attributes) override;
    void OnDisable() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void SetDepth(float depth);

    bool _isPressed = false;
    float _depth = 0; // 1 is all the way down
    Tween _travel;
};

} // namespace wf
