// The piggy bank on the lobby's side bar, with how full it is. The gold of a cleared stage flies from its
// StartPosition.
#pragma once

#include "lobby/root/lobby_icon.h"
#include "ui/base/ui_button.h"

namespace wf {

class Slider;
class UI_Text;

class UI_PiggyBankIcon final : public UI_Button, public ILobbyIcon {
public:
    void Set() override;
    bool ShouldShow() const override;
    void Refresh();

private:
    void Initialize() override;
    void OnDisable() override;
    void OnButton();

    UI_Text* _txtValue = nullptr;
    Slider* _progressBar = nullptr;
};

} // namespace wf
