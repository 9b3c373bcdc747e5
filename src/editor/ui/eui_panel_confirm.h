// The last step of the editor: a summary of the stage, its cats and what its boxes take by colour, the warnings of the
// checks, and the buttons that save it, play it and clear the editor. The warnings never block.
#pragma once

#include "ui/screens/ui_screen.h"

namespace wf {

class UI_Button;
class UI_Text;

class EUI_Panel_Confirm final : public UI_Panel {
public:
    void Set();
    void SetStageInfo();

protected:
    void Initialize() override;

private:
    void OnButtonSave();

    bool _saved = false;
    UI_Text* _txtIndex = nullptr;
    UI_Text* _txtDifficulty = nullptr;
    UI_Text* _txtTimeLimit = nullptr;
    UI_Text* _txtCat = nullptr;
    UI_Text* _txtCatDetails = nullptr;
    UI_Text* _txtBox = nullptr;
    UI_Text* _txtBoxDetails = nullptr;
    UI_Text* _txtWarning = nullptr;
    UI_Button* _btnSave = nullptr;
    UI_Button* _btnClearEditor = nullptr;
    UI_Button* _btnPlayTest = nullptr;
};

} // namespace wf
