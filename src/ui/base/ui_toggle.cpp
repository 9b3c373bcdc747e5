/*
 * Keeps an on/off state and matches the sprite and optional child nodes to it.
 */
#include "ui/base/ui_toggle.h"

#include "engine/scene/attributes.h"

namespace wf {

void UI_Toggle::Configure(const Attributes& attributes) {
    UI_Image::Configure(attributes);
    attributes.Read("on", _toggleOn);
    attributes.Read("off", _toggleOff);
}

void UI_Toggle::Bind() {
    UI_Image::Bind();
    ShowState();
}

void UI_Toggle::SetIsOn(bool isOn) {
    _isOn = isOn;
    // The state is stored before listeners run and drawn after them, so a listener that calls Set
    // still ends with the right picture.
    OnToggled(isOn);
    ShowState();
}

void UI_Toggle::Set(bool isOn) {
    _isOn = isOn;
    ShowState();
}

void UI_Toggle::ShowState() {
    SetSprite(_isOn ? _toggleOn : _toggleOff);
    // Either child may be absent, and then the sprite alone shows the state.
    if (Node* on = GetNode().FindDirect("On"))
        on->SetActive(_isOn);
    if (Node* off = GetNode().FindDirect("Off"))
        off->SetActive(!_isOn);
}

} // namespace wf
