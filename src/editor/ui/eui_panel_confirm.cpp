/*
 * Fills the confirm panel from the current stage, the cat and box managers and the validation
 * checks, and wires its three buttons. Set switches the editor state and then has SetStageInfo
 * read everything afresh. Saving reports back through a callback, and only a written file reveals
 * the button that clears the editor.
 */
#include "editor/ui/eui_panel_confirm.h"

#include <cstdlib>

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
namespace {

/// "90 (1:30)": the seconds, then minutes and seconds with two digits. A time below zero, which the checks warn
/// about, puts its sign on both: -90 (-1:-30), -5 (0:-05).
std::string TimeLimitText(int seconds) {
    // Division truncates towards zero and the remainder takes the sign of the dividend. So 125
    // gives 2 and 5, shown as 125 (2:05), while -5 gives 0 and -5: the minutes lose the sign, and
    // the rest has to carry it.
    const int rest = seconds % 60;
    return fmt::format("{} ({}:{}{:02})", seconds, seconds / 60, rest < 0 ? "-" : "", std::abs(rest));
}

} // namespace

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
    _txtTimeLimit->SetText(TimeLimitText(stage.TimeLimit));
    _txtCat->SetText(Main::Cat().Count());
    _txtBox->SetText(Main::Box().Count());

    const StageValidation::CountMap cats = StageValidation::CatCounts();
    const StageValidation::CountMap boxes = StageValidation::GetBoxCountsForValidation();
    // Each side is compared with the other, so a colour whose counts differ stands out in both
    // lines.
    _txtCatDetails->SetText(StageValidation::DetailLine(cats, boxes));
    _txtBoxDetails->SetText(StageValidation::DetailLine(boxes, cats));
    const std::vector<std::string> warnings = StageValidation::Warnings(&stage);
    // The colour tag is added only around real warnings, one to a line; without them the text is
    // cleared.
    _txtWarning->SetText(warnings.empty() ? "" : fmt::format("<color=red>{}</color>", fmt::join(warnings, "\n")));

    _btnSave->SetShown(true);
    _btnPlayTest->SetShown(true);
    // Hidden until a save has succeeded, so that work is not cleared before it was written once.
    _btnClearEditor->SetShown(_saved);
}

void EUI_Panel_Confirm::OnButtonSave() {
    EditorUtilities::Save([this](bool written) {
        // A save that wrote nothing leaves the buttons and _saved as they were.
        if (!written)
            return;
        _saved = true;
        _btnClearEditor->SetShown(true);
        _btnPlayTest->SetShown(true);
    });
}

} // namespace wf
