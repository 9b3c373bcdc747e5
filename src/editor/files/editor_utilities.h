// The stage file of the editor: the board being edited as a stage record, written as indented JSON through the file
// dialog, and read back the same way. The game's stage loader reads the same files.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/stage/stage_data.h"

namespace wf::EditorUtilities {

/// Both dialogs' title.
inline constexpr char kDialogTitle[] = "Quillmoor........................";

/// The editor's stage with its lists taken from the board. Pending markers are not on the board yet.
StageData GetStageData();
/// A stage is saved only with an index, a time limit, a cell, a cat and a box.
bool CanSave();
/// Asks for a path and writes the stage there. Nothing at all happens when CanSave refuses.
void Save(std::function<void(bool)> cbResult);
/// Asks for a stage file. `cbOnLoaded` says whether it could use the stage; a file that cannot be read or used is
/// logged, and `cbResult` hears of the outcome.
void Load(std::function<bool(std::shared_ptr<StageData>)> cbOnLoaded, std::function<void(bool)> cbResult = nullptr);

/// "name.json" for a name without that exact ending.
std::string WithJsonEnding(std::string path);
/// Writes the whole file or, failing that, logs why and leaves whatever was there. Says whether it was written.
bool WriteStageFile(const std::string& path, const StageData& stage);
/// Null, with the reason logged, for a file that cannot be read or holds no stage.
std::shared_ptr<StageData> ReadStageFile(const std::string& path);

} // namespace wf::EditorUtilities
