// The kitty fish quest's developer panel: puts the quest on any quest stage, counts clears and losses, opens the tile
// game, completes or resets it. It is opened from the quest's own page, whose button for it shows only once the
// developer code has been given.
#pragma once

#include "ui/base/ui_canvas.h"

namespace wf {

class InputField;
class UI_Text;

class UI_DevKittyFishQuest final : public UI_Canvas {
public:
    /// Without `noPassword`, the access pad first.
    void Set(bool noPassword);
    void RefreshStateText();

private:
    void Initialize() override;
    void Bind(std::string_view button, Action action, bool refreshesScreen);
    static void ReopenPanel();
    static void StartStage(uint8_t stage);
    void OnPasswordChanged(const std::string& text);

    Node* _panel = nullptr;
    /// "PassPassPassFass": the access pad.
    Node* _passPad = nullptr;
    InputField* _fieldPassword = nullptr;
    UI_Text* _txtState = nullptr;
};

} // namespace wf
