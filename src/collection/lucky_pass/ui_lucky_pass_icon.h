// The pass on the lobby's side bar: the time left in the season, or, while rewards wait, how many and "CLAIM". The
// keys of a cleared stage fly from its StartPosition.
#pragma once

#include "lobby/root/lobby_icon.h"
#include "ui/base/ui_button.h"

namespace wf {

class UI_Text;

class UI_LuckyPassIcon final : public UI_Button, public ILobbyIcon {
public:
    void Set() override;
    bool ShouldShow() const override;
    /// Free rewards not taken of the levels done, and premium ones with the premium. Asking makes their claim entries.
    static int GetUnclaimedRewardCount();

private:
    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void ApplyIcon();
    void OnButton();

    Node* _claim = nullptr;
    UI_Text* _txtValue = nullptr;
    UI_Text* _txtRewardValue = nullptr;
    Node* _rewardCount = nullptr;
    bool _isSet = false;
};

} // namespace wf
