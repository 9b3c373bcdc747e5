#include "engine/widgets/controls/button.h"

#include "engine/render/canvas.h"
#include "engine/scene/attributes.h"

namespace wf {
namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kPressedBrightness = 0.86f;
constexpr float kRiseSeconds = 0.18f;

} // namespace

void Button::Configure(const Attributes& attributes) {
    Control::Configure(attributes);
    // One that covers whatever it is in, like the dim behind a popup, would look odd shrinking.
    pressLook = attributes.Get("pressLook", attributes.Text("anchor") != "fill");
}

void Button::OnDisable() {
    _isPressed = false;
    _travel.Kill();
    SetDepth(0);
}

void Button::OnPointerDown(const PointerEvent&) {
    _isPressed = true;
    _travel.Kill();
    if (pressLook) {
        GetNode().GetOrAdd<Dent>();
        SetDepth(1);
    }
}

void Button::OnPointerUp(const PointerEvent&) {
    _isPressed = false;
    _travel = Tween::Value(this, _depth, 0.0f, kRiseSeconds, [this](float depth) { SetDepth(depth); })
                  .SetEase(Ease::OutBack)
                  .SetUnscaled();
}

void Button::OnPointerClick(const PointerEvent&) {
    OnClick();
}

void Button::SetDepth(float depth) {
    _depth = depth;
    if (Dent* dent = GetNode().Get<Dent>()) {
        dent->scale = Lerp(1.0f, kPressedScale, depth);
        dent->brightness = Lerp(1.0f, kPressedBrightness, Clamp01(depth));
    }
}

} // namespace wf
