// The first step of the editor: the stage's index, difficulty and time limit, and then either the size of a new empty
// board or a stage file to load, as it is or flipped. Once there is a board, New stage starts the editor over.
#pragma once

#include "ui/screens/ui_screen.h"

namespace wf {

class Dropdown;
class InputField;
class UI_Button;
class UI_Text;
class EditorScene;
struct StageData;

class EUI_Panel_StageProperties final : public UI_Panel {
public:
    void Set(bool openBoardInfo);
    void SetStageProperties();
    void OpenBoardInfo(bool open);
    /// Stores the three values and closes. A text that is no number keeps its value.
    void ApplyStageData();

protected:
    void Initialize() override;

private:
    void OnButtonGenerate();
    /// Loads a stage file, turned by `flip` before it is built.
    void LoadFlipped(StageData (*flip)(const StageData&));

    InputField* _fieldIndex = nullptr;
    Dropdown* _dropdownDifficulty = nullptr;
    InputField* _fieldTimeLimit = nullptr;
    InputField* _fieldWidth = nullptr;
    InputField* _fieldHeight = nullptr;
    Node* _txtTitleBoardInfo = nullptr;
    Node* _boardInfo = nullptr;
    UI_Button* _btnGenerate = nullptr;
    UI_Button* _btnLoad = nullptr;
    UI_Button* _btnNewStage = nullptr;
    UI_Button* _btnMirror = nullptr;
    UI_Button* _btnVirror = nullptr;
    UI_Text* _txtMessage = nullptr;
    EditorScene* _scene = nullptr;
};

} // namespace wf
