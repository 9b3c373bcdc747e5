// Introduces a gimmick at the stage where the player first meets it: its name, what it does, and a little show of
// its rule.
#pragma once

#include "stage/guide/gimmick_config.h"
#include "ui/screens/ui_screen.h"

namespace wf {

class UI_Text;

class UI_Panel_RevealGimmick final : public UI_Panel {
public:
    /// The introductions, by stage.
    static const GimmickConfigSO& Config();

    /// For the player's stage; nothing changes at a stage that introduces nothing.
    void Set();
    void Set(const GimmickConfigSO::GimmickInfo& gimmick);

private:
    void Initialize() override;
    void OnDisable() override;
    void OnButtonClose();
    void DestroyDemo();

    std::string _gimmickKey;
    Handle<Node> _gimmickObject;
    UI_Text* _txtUnlocked = nullptr;
    UI_Text* _txtGimmick = nullptr;
    Node* _rtz = nullptr;
};

} // namespace wf
