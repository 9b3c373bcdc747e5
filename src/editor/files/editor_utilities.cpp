/*
 * Carries a stage between the editor and a JSON file. Saving checks the stage, takes a copy of it,
 * and writes that copy once the file dialog hands back a path; loading reads the chosen file and
 * passes the parsed record to the caller, who decides whether it can be used. Save and Load return
 * as soon as the dialog is set up, so the outcome is known only through cbResult. Exceptions from
 * reading, parsing and writing end here as a log entry and a null or false.
 */
#include "editor/files/editor_utilities.h"

#include "board/board.h"
#include "board/board_manager.h"
#include "board/box/box_manager.h"
#include "core/main.h"
#include "core/stage/stage_json.h"
#include "editor/editor_scene.h"
#include "editor/files/eui_popup_file_dialog.h"
#include "engine/base/log.h"
#include "gimmicks/cat/cat_manager.h"
#include "platform/files.h"
#include "ui/screens/ui_manager.h"

namespace wf::EditorUtilities {
namespace {

EUI_Popup_FileDialog* OpenDialog() {
    return Main::UI().OpenPopup<EUI_Popup_FileDialog>();
}

} // namespace

// Needs CurrentStage to be set; Save makes sure of it through CanSave. The lists are written into
// the shared stage itself, so index, time limit and whatever else is not listed here keep the
// editor's values, and the caller gets a copy.
StageData GetStageData() {
    StageData& stage = *EditorScene::CurrentStage;
    StageData board = Main::Board().GetStageData();
    stage.Cells = std::move(board.Cells);
    stage.Boxes = std::move(board.Boxes);
    stage.Groups = EditorScene::CurrentGroupDataList;
    stage.Scratchers = std::move(board.Scratchers);
    stage.Ropes = std::move(board.Ropes);
    stage.Barricades = std::move(board.Barricades);
    stage.ArrowCrafts = std::move(board.ArrowCrafts);
    stage.Rocats = std::move(board.Rocats);
    return stage;
}

bool CanSave() {
    const StageData* stage = EditorScene::CurrentStage.get();
    const Board* board = Main::Board().Current();
    return stage && stage->Index > 0 && stage->TimeLimit > 0 && board && !board->GetAllCells().empty() &&
           Main::Cat().Count() > 0 && Main::Box().Count() > 0;
}

void Save(std::function<void(bool)> cbResult) {
    if (!CanSave())
        return;
    // Copied before the dialog opens and owned by its callback, so the file holds the stage as it
    // was when Save was called.
    StageData stage = GetStageData();
    EUI_Popup_FileDialog* dialog = OpenDialog();
    if (!dialog)
        return;
    dialog->SetSave(kDialogTitle, "Save", fmt::format("{}.json", stage.Index),
                    [stage = std::move(stage), cbResult = std::move(cbResult)](std::optional<std::string> path) {
                        // A cancelled dialog gives no path, so cbResult hears false for a cancel
                        // as well as for a failed write.
                        const bool written = path && WriteStageFile(WithJsonEnding(*path), stage);
                        if (cbResult)
                            cbResult(written);
                    });
}

void Load(std::function<bool(std::shared_ptr<StageData>)> cbOnLoaded, std::function<void(bool)> cbResult) {
    EUI_Popup_FileDialog* dialog = OpenDialog();
    if (!dialog)
        return;
    dialog->SetOpen(
        kDialogTitle, "Select",
        [cbOnLoaded = std::move(cbOnLoaded), cbResult = std::move(cbResult)](std::optional<std::string> path) {
            std::shared_ptr<StageData> stage = path ? ReadStageFile(*path) : nullptr;
            const bool loaded = stage && cbOnLoaded && cbOnLoaded(std::move(stage));
            if (cbResult)
                cbResult(loaded);
        });
}

std::string WithJsonEnding(std::string path) {
    // The test is case-sensitive: "7" becomes "7.json", and "7.JSON" becomes "7.JSON.json".
    if (!path.ends_with(".json"))
        path += ".json";
    return path;
}

bool WriteStageFile(const std::string& path, const StageData& stage) {
    try {
        // The record is turned into text before WriteAtomic is entered, so a failure there leaves
        // the file untouched.
        Files::WriteAtomic(path, WriteStage(stage));
        Log::Info("[Editor] Saved {}", path);
        return true;
    } catch (const std::exception& error) {
        Log::Error("Failed to save stage data: {}", error.what());
        return false;
    }
}

std::shared_ptr<StageData> ReadStageFile(const std::string& path) {
    try {
        const std::string text = Files::Read(path);
        return std::make_shared<StageData>(ParseStage(text));
    } catch (const std::exception& error) {
        Log::Error("Failed to load stage data: {}", error.what());
        return nullptr;
    }
}

} // namespace wf::EditorUtilities
