/*
 * Keeps an on/off state that a click flips, and shows the child that matches it.
 */
#include "engine/widgets/controls/toggle.h"

#include "engine/scene/attributes.h"

namespace wf {

void Toggle::Configure(const Attributes& attributes) {
    Button::Configure(attributes);
    attributes.Read("on", _isOn);
}

void Toggle::SetOn(bool isOn) {
    if (isOn == _isOn)
        return;
    // The state is stored and shown before the event, so a handler that reads IsOn gets the new
    // one.
    SetOnSilently(isOn);
    OnValueChanged(isOn);
}

void Toggle::SetOnSilently(bool isOn) {
    _isOn = isOn;
    if (Node* on = GetNode().FindDirect("On"))
        on->SetActive(isOn);
    if (Node* off = GetNode().FindDirect("Off"))
        off->SetActive(!isOn);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    SetOn(!_isOn);
    Button::OnPointerClick(event);
}

} // namespace wf
