/*
 * Steps the editor from the stage properties through the cells and the cat boxes to the confirm
 * panel, and back. Next and Prev choose what to do from EditorScene's state, read at the press;
 * only the Cell state is set directly here. Each step also sets which of the two buttons shows,
 * and a button is hidden in a state that its handler has no case for. Apart from that, the
 * interface measures its parts at the edges of the screen and tells Main::Screen how much room
 * they take.
 */
#include "editor/ui/ui_editor_scene.h"

#include "core/main.h"
#include "core/scenes/screen_manager.h"
#include "editor/editor_scene.h"
#include "editor/ui/editor_panels.h"
#include "editor/ui/eui_cat_box_button_panel.h"
#include "editor/ui/eui_panel_confirm.h"
#include "editor/ui/eui_panel_stage_properties.h"
#include "engine/render/screen.h"
#include "engine/widgets/layout/layout.h"
#include "engine/widgets/pointer/pointer.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_text.h"
#include "ui/screens/ui_manager.h"

namespace wf {

void UI_EditorScene::Initialize() {
    UI_Scene::Initialize();
    _btnConfirmEditCells = Need<UI_Button>("btnConfirmEditCells");
    _btnPrev = Need<UI_Button>("btnPrev");
    _btnNext = Need<UI_Button>("btnNext");
    _catBoxButtonPanel = Need<EUI_CatBoxButtonPanel>();
    _txtNowEdit = Need<UI_Text>("txtNowEdit");
    _btnConfirmEditCells->SetEvent(this, &UI_EditorScene::OnButtonConfirmEditCell);
    _btnPrev->SetEvent(this, &UI_EditorScene::OnButtonPrev);
    _btnNext->SetEvent(this, &UI_EditorScene::OnButtonNext);
    // Filled once, after the lookups above, whose results it dereferences. Hidden parts are listed
    // too, so the board need not move when one of them appears.
    _edgeParts = {Need("PanelSide"),
                  &_btnConfirmEditCells->GetNode(),
                  &_btnPrev->GetNode(),
                  &_btnNext->GetNode(),
                  _txtNowEdit->GetNode().Parent(),
                  &_catBoxButtonPanel->GetNode().Need("Tools"),
                  _catBoxButtonPanel->GetNode().Need("tgShowScratcher").Parent()};
    for (const EUI_ColorBatchList* list : _catBoxButtonPanel->GetNode().FindAll<EUI_ColorBatchList>())
        _edgeParts.push_back(&list->GetNode());
    Screen::OnResized.Add(this, &UI_EditorScene::KeepBoardClear);
}

void UI_EditorScene::Set(EditorScene* scene) {
    _scene = scene;
    _btnConfirmEditCells->SetShown(false);
    _catBoxButtonPanel->SetShown(false);
    ShowTextNowEdit(false);
    KeepBoardClear();
}

// Each part keeps the edge of the screen that it is nearer to, with a little room to spare: a side when it stands as
// tall as the screen, else the top or the bottom.
void UI_EditorScene::KeepBoardClear() {
    constexpr float kGap = 30;
    // The layout is brought up to date first, or the rectangles below could be measured from old
    // places.
    Layout::Rebuild(GetNode());
    const Rect screen = Screen::Bounds();
    Insets clearance;
    // The largest claim on an edge wins. On a screen of 1000 by 600 from the origin, a part at x
    // 900 to 1000 that is 400 tall counts as a side part, as 400 is at least 300, and claims 1000
    // - 900 + 30 = 130 on the right. A low bar that reaches up to y 80 claims 80 + 30 = 110 at the
    // bottom.
    for (const Node* part : _edgeParts) {
        const Rect rect = ScreenRectOf(*part);
        if (rect.IsEmpty())
            continue;
        if (rect.Height() >= screen.Height() / 2) {
            if (rect.Center().x > screen.Center().x)
                clearance.right = std::max(clearance.right, screen.max.x - rect.min.x + kGap);
            else
                clearance.left = std::max(clearance.left, rect.max.x - screen.min.x + kGap);
        } else if (rect.Center().y > screen.Center().y) {
            // y grows upwards, so the greater centre is the upper one.
            clearance.top = std::max(clearance.top, screen.max.y - rect.min.y + kGap);
        } else {
            clearance.bottom = std::max(clearance.bottom, rect.max.y - screen.min.y + kGap);
        }
    }
    Main::Screen().SetClearance(clearance);
}

// The name of the stage stands on a card of its own.
void UI_EditorScene::ShowTextNowEdit(bool show) {
    _txtNowEdit->GetNode().Parent()->SetActive(show);
}

void UI_EditorScene::SetTextNowEdit(const StageData& data) {
    ShowTextNowEdit(true);
    _txtNowEdit->SetText(fmt::format("{} Stage\nTimer: {}", data.Index, data.TimeLimit));
}

void UI_EditorScene::OpenStageProperties(bool openBoardInfo) {
    if (auto* panel = OpenEditorPanel<EUI_Panel_StageProperties>())
        panel->Set(openBoardInfo);
    // Nothing comes before this step, and with the board info open there is no Next either.
    _btnPrev->SetShown(false);
    _btnNext->SetShown(!openBoardInfo);
}

void UI_EditorScene::ShowConfirmEditCellsButton() {
    _btnConfirmEditCells->SetShown(true);
    EditorScene::SetEditorState(EditorState::Cell);
    _btnPrev->SetShown(true);
    // There is no Next from the cells: confirming them is the way on, and OnButtonNext ignores
    // that state.
    _btnNext->SetShown(false);
}

void UI_EditorScene::ShowCatBoxPanel() {
    _catBoxButtonPanel->SetShown(true);
    _catBoxButtonPanel->Set();
    _btnPrev->SetShown(true);
    _btnNext->SetShown(true);
}

void UI_EditorScene::OpenConfirmInfoPanel() {
    if (auto* panel = OpenEditorPanel<EUI_Panel_Confirm>())
        panel->Set();
    _btnNext->SetShown(false);
    _btnPrev->SetShown(true);
}

void UI_EditorScene::HideCatBoxPanel() {
    EUI_CatBoxButtonPanel::CommitAll();
    _catBoxButtonPanel->SetShown(false);
}

void UI_EditorScene::ShowCellsOrPieces() {
    if (EditorScene::IsConfirmedCells) {
        ShowCatBoxPanel();
        return;
    }
    EditorScene::SetEditorState(EditorState::Cell);
    _btnPrev->SetShown(true);
    _btnNext->SetShown(false);
}

void UI_EditorScene::OnButtonConfirmEditCell() {
    // _scene is used as Set left it, so Set has to run before this button can be pressed.
    _scene->ConfirmEditCells();
    _btnConfirmEditCells->SetShown(false);
    ShowCatBoxPanel();
}

void UI_EditorScene::OnButtonPrev() {
    switch (EditorScene::GetEditorState()) {
    case EditorState::ConfirmInfo:
        if (auto* panel = Main::UI().GetPanel<EUI_Panel_Confirm>())
            panel->Close();
        ShowCatBoxPanel();
        break;
    case EditorState::CatBox:
        // HideCatBoxPanel commits the pending markers, so it comes before the next panel opens.
        HideCatBoxPanel();
        OpenStageProperties(false);
        break;
    case EditorState::Cell:
        OpenStageProperties(false);
        break;
    default:
        break;
    }
}

void UI_EditorScene::OnButtonNext() {
    switch (EditorScene::GetEditorState()) {
    case EditorState::CatBox:
        HideCatBoxPanel();
        OpenConfirmInfoPanel();
        break;
    case EditorState::StageProperties:
        // The edited data goes in before the next step is chosen, since ShowCellsOrPieces reads
        // IsConfirmedCells right after.
        if (auto* panel = Main::UI().GetPanel<EUI_Panel_StageProperties>())
            panel->ApplyStageData();
        ShowCellsOrPieces();
        break;
    default:
        break;
    }
}

} // namespace wf
