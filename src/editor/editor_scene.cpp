/*
 * Runs the level editor's scene: it resets the shared editing state, builds or loads the board and
 * leads into a play test. Initialize calls EditorStart, which sets up the input controller and the
 * interface before the board functions use them. A new board starts with its cells open to editing
 * until ConfirmEditCells adds the walls, while a loaded one counts as confirmed at once. The tool,
 * colour and markers are static, so the input controller reads them without holding the scene.
 */
#include "editor/editor_scene.h"

#include "board/board.h"
#include "board/board_manager.h"
#include "board/obstacles/scratcher.h"
#include "core/data/data_manager.h"
#include "core/main.h"
#include "core/objects/object_manager.h"
#include "core/scenes/scene_manager_ex.h"
#include "core/scenes/screen_manager.h"
#include "core/stage/stage_state.h"
#include "editor/editor_input_controller.h"
#include "editor/files/editor_utilities.h"
#include "editor/markers/editor_cursors.h"
#include "editor/markers/editor_markers.h"
#include "editor/ui/ui_editor_scene.h"
#include "engine/base/log.h"
#include "ui/screens/ui_manager.h"

namespace wf {

EditorScene::EditorScene() = default;
EditorScene::~EditorScene() = default;

void EditorScene::SetBatchMode(EditorBatchMode mode) {
    // The new mode is stored before the event goes out, and choosing the same mode again raises
    // nothing.
    if (std::exchange(_batchMode, mode) != mode)
        OnBatchModeChanged(mode);
}

void EditorScene::SetCanEditScratchers(bool canEdit) {
    _canEditScratchers = canEdit;
    // The flag alone only steers selection; the scratchers already on the board have to be
    // switched one by one.
    for (Scratcher* scratcher : Main::Board().Scratchers())
        scratcher->SetActive(canEdit);
}

EditorScene* EditorScene::Current() {
    // Null while another kind of scene is running.
    return dynamic_cast<EditorScene*>(Main::Scene().Current.Get());
}

bool EditorScene::Initialize() {
    if (!SceneBase::Initialize())
        return false;
    EditorStart();
    return true;
}

void EditorScene::EditorStart() {
    // A play test that was left early comes back here too, and nothing of it is playing any longer.
    StageState::SetState(GameState::None);
    // Static state outlives the scene, so without these resets a new session would begin with the
    // last one's tool, colour and markers. The mode is set directly, which raises no change event.
    _editorState = EditorState::None;
    IsConfirmedCells = false;
    _batchMode = EditorBatchMode::None;
    CurrentColor = ColorType::None;
    EditorBoxPartObjects.Clear();
    EditorScratchPartObjects.Clear();
    EditorArrowCraftPartObjects.Clear();
    EditorRopePartObjects.Clear();
    EditorRocatObjects.Clear();
    BarricadeMarker = nullptr;
    CurrentStage = std::make_shared<StageData>();

    _inputController = std::make_unique<EditorInputController>();
    SceneUI = SceneNode().Find<UI_EditorScene>();
    // Opened only when the scene does not already contain one.
    if (!SceneUI)
        SceneUI = Main::UI().OpenSceneUI<UI_EditorScene>();
    SceneUI->Set(this);
    FitCamera();
    SceneUI->OpenStageProperties(true);
}

void EditorScene::GenerateNewEmptyBoard(int width, int height) {
    std::vector<CellData> cells;
    // Column by column: 2 by 2 gives (0, 0), (0, 1), (1, 0), (1, 1). A width or height of 0 gives
    // no cells.
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y)
            cells.push_back({.Index = {x, y}});
    }
    CurrentStage->Cells = std::move(cells);
    Main::Board().GenerateBoard(*CurrentStage, false);
    Main::Board().GenerateBoardObject();
    FitCamera();
    // Groups belong to the previous board's pieces, so they are dropped with it.
    CurrentGroupDataList.clear();
    SceneUI->ShowConfirmEditCellsButton();
    SceneUI->SetTextNowEdit(*CurrentStage);
}

bool EditorScene::GenerateLoadedBoard(std::shared_ptr<StageData> loadedData) {
    // A board that fails half-way would leave the editor with neither the old stage nor the new one.
    if (const std::optional<std::string> fault = FindBuildFault(*loadedData)) {
        Log::Error("Failed to load stage data: {}", *fault);
        return false;
    }
    IsConfirmedCells = true;
    // From here on only CurrentStage may be used, as the parameter has been moved from.
    CurrentStage = std::move(loadedData);
    Main::Board().GenerateBoard(*CurrentStage, true);
    Main::Board().GenerateBoardObject();
    FitCamera();
    CurrentGroupDataList = CurrentStage->Groups;
    SceneUI->ShowCatBoxPanel();
    SceneUI->SetTextNowEdit(*CurrentStage);
    return true;
}

void EditorScene::ConfirmEditCells() {
    IsConfirmedCells = true;
    if (Board* board = Main::Board().Current()) {
        // Left until the cells are confirmed, since cells can still be removed before that.
        board->GenerateWall();
        board->GenerateWallObject();
    }
}

void EditorScene::FitCamera() {
    Main::Screen().SetCamera();
}

void EditorScene::NewCatGateCursor() {
    // Takes away the old cursor first, so that there is never more than one.
    RemoveCatGateCursor();
    if (auto* cursor = Main::Object().Instantiate<EditorCatGateObject>()) {
        CurrentCatGateCursor = cursor;
        cursor->Set();
    }
}

void EditorScene::RemoveCatGateCursor() {
    Main::Object().Destroy(CurrentCatGateCursor.Get());
    CurrentCatGateCursor = nullptr;
}

void EditorScene::NewCarrierCursor() {
    RemoveCarrierCursor();
    if (auto* cursor = Main::Object().Instantiate<EditorCarrierObject>()) {
        CurrentCarrierCursor = cursor;
        cursor->Set();
    }
}

void EditorScene::RemoveCarrierCursor() {
    Main::Object().Destroy(CurrentCarrierCursor.Get());
    CurrentCarrierCursor = nullptr;
}

void EditorScene::PlayTest() {
    Main::IsEditorMode = true;
    // A fresh StageData, gathered before the scene change is asked for, goes to the test in place
    // of CurrentStage.
    Main::Data().EditorStageData = std::make_shared<StageData>(EditorUtilities::GetStageData());
    Main::Scene().Load(SceneName::Game);
}

void EditorScene::OnDisable() {
    // Its destructor takes the handlers off Input, so presses no longer reach the editor.
    // EditorStart makes a new one.
    _inputController.reset();
}

} // namespace wf
