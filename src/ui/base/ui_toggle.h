// A switch that shows one sprite when it is on and another when it is off.
#pragma once

#include "engine/widgets/pointer/pointer.h"
#include "ui/base/ui_image.h"

namespace wf {

/// Attributes: on, off (the sprites), and those of Image. Children named "On" and "Off" show with their state.
class UI_Toggle : public UI_Image, public IPressHandler {
public:
    Event<bool> OnToggled;

    bool IsOn() const { return _isOn; }
    /// As a tap does: raises OnToggled.
    void SetIsOn(bool isOn);
    /// Shows a state without raising OnToggled.
    void Set(bool isOn);

    template <class Owner, class Function>
    UI_Toggle& SetEvent(Owner* owner, Function action) {
        OnToggled.Add(owner, std::move(action));
        return *this;
    }

protected:
    void Configure(const Attributes& attributes) override;
    void Bind() override;
    void OnPointerClick(const PointerEvent&) override { SetIsOn(!_isOn); }

private:
    void ShowState();

    const Sprite* _toggleOn = nullptr;
    const Sprite* _toggleOff = nullptr;
    bool _isOn = false;
};

} // namespace wf
