// The editor's own interface: Prev and Next through its steps, the button that confirms the cells, the tool bar and
// the name of the stage being edited.
#pragma once

#include <vector>

#include "core/stage/stage_data.h"
#include "ui/base/ui_canvas.h"

namespace wf {

class EditorScene;
class EUI_CatBoxButtonPanel;
class UI_Button;
class UI_Text;

class UI_EditorScene final : public UI_Scene {
public:
    void Set(EditorScene* scene);
    void SetTextNowEdit(const StageData& data);
    void OpenStageProperties(bool openBoardInfo);
    void ShowConfirmEditCellsButton();
    void ShowCatBoxPanel();
    void OpenConfirmInfoPanel();
    /// Commits the pending markers, and puts the tool bar away.
    void HideCatBoxPanel();
    /// The step after the stage properties: cells, or pieces once the cells are confirmed.
    void ShowCellsOrPieces();

    void OnButtonConfirmEditCell();
    void OnButtonPrev();
    void OnButtonNext();

protected:
    void Initialize() override;

private:
    void ShowTextNowEdit(bool show);
    /// Fits the board into what the interface leaves of the screen.
    void KeepBoardClear();

    EditorScene* _scene = nullptr;
    UI_Button* _btnConfirmEditCells = nullptr;
    UI_Button* _btnPrev = nullptr;
    UI_Button* _btnNext = nullptr;
    EUI_CatBoxButtonPanel* _catBoxButtonPanel = nullptr;
    UI_Text* _txtNowEdit = nullptr;
    /// What stands at the edges of the screen, whether it is shown or not.
    std::vector<const Node*> _edgeParts;
};

} // namespace wf
