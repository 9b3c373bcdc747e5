// A button that is on or off. It shows its child "On" or its child "Off", whichever of them it has:
//
//     <Toggle name="tgSound" sprite="Kit_Checkbox" on="true"><Image name="On" sprite="Kit_Check"/></Toggle>
//
// Attributes: on, and those of Button.
#pragma once

#include "engine/widgets/controls/button.h"

namespace wf {

class Toggle : public Button {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    /// A change raises OnValueChanged.
    void SetOn(bool isOn);
    void SetOnSilently(bool isOn);

protected:
    void Configure(const Attributes& attributes) override;
    void OnCreate() override { SetOnSilently(_isOn); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    bool _isOn = false;
};

} // namespace wf
