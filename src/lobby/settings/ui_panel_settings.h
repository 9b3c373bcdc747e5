// The settings of a stage being played: the switches and the links, and a way home.
#pragma once

#include "engine/base/event.h"
#include "lobby/settings/settings_switches.h"
#include "ui/screens/ui_screen.h"

namespace wf {

class UI_Panel_Settings final : public UI_Panel {
public:
    void Set();

private:
    void Initialize() override;
    void OnButtonHome();
    void ConfirmLeaving(Action losses);
    void GoHome();

    SettingsSwitches _switches;
};

} // namespace wf
