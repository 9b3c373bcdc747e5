#include "editor/ui/eui_panel_confirm.h"

#include <fmt/format.h>

#include "board/box/box_manager.h"
#include "core/main.h"
#include "core/scenes/scene_manager_ex.h"
#include "editor/editor_scene.h"
#include "editor/files/editor_utilities.h"
#include "editor/stage_validation.h"
#include "gimmicks/cat/cat_manager.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_text.h"

namespace wf {

void EUI_Panel_Confirm::Initialize() {
    _txtIndex = Need<UI_Text>("txtIndex");
    _txtDifficulty = Need<UI_Text>("txtDifficulty");
    _txtTimeLimit = Need<UI_Text>("txtTimeLimit");
    _txtCat = Need<UI_Text>("txtCat");
    _txtCatDetails = Need<UI_Text>("txtCatDetails");
    _txtBox = Need<UI_Text>("txtBox");
    _txtBoxDetails = Need<UI_Text>("txtBoxDetails");
    _txtWarning = Need<UI_Text>("txtWarning");
    _btnSave = Need<UI_Button>("btnSave");
    _btnClearEditor = Need<UI_Button>("btnClearEditor");
    _btnPlayTest = Need<UI_Button>("btnPlayTest");
    _btnSave->SetEvent(this, &EUI_Panel_Confirm::OnButtonSave);
    _btnClearEditor->SetEvent(this, [] { Main::Scene().Reload(); });
    _btnPlayTest->SetEvent(this, [] { EditorScene::PlayTest(); });
}

void EUI_Panel_Confirm::Set() {
    EditorScene::SetEditorState(EditorState::ConfirmInfo);
    SetStageInfo();
}

void EUI_Panel_Confirm::SetStageInfo() {
    const StageData& stage = *EditorScene::CurrentStage;
    _txtIndex->SetText(stage.Index);
    _txtDifficulty->SetText(fmt::format("{}", stage.Difficulty));
    _txtTimeLimit->SetText(fmt::format("{} ({}:{:02})", stage.TimeLimit, stage.TimeLimit / 60, stage.TimeLimit % 60));
    _txtCat->SetText(Main::Cat().Count());
    _txtBox->SetText(Main::Box().Count());

    const StageValidation::CountMap cats = StageValidation::CatCounts();
    const StageValidation::CountMap boxes = StageValidation::GetBoxCountsForValidation();
    _txtCatDetails->SetText(StageValidation::DetailLine(cats, boxes));
    _txtBoxDetails->SetText(StageValidation::DetailLine(boxes, cats));
    const std::vector<std::string> warnings = StageValidation::Warnings(&stage);
    _txtWarning->SetText(warnings.empty() ? "" : fmt::format("<color=red>{}</color>", fmt::join(warnings, "\n")));

    _btnSave->SetShown(true);
    _btnPlayTest->SetShown(true);
    _btnClearEditor->SetShown(_saved);
}

void EUI_Panel_Confirm::OnButtonSave() {
    EditorUtilities::Save([this](bool written) {
        if (!written)
            return;
        _saved = true;
        _btnClearEditor->SetShown(true);
        _btnPlayTest->SetShown(true);
    });
}

} // namespace wf
