// The level editor: a scene of its own in which a designer builds a stage with the mouse, checks it, saves it as a
// stage file and plays it. The editing state is static, shared by the input, the tool bar and the panels, and lives
// until the next EditorStart; each step of the editor is one panel or tool bar over the board being built.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/scenes/scene_base.h"
#include "core/stage/stage_data.h"
#include "engine/base/event.h"

namespace wf {

class Cell;
class EditorInputController;
class UI_EditorScene;
class EditorBoxPartObject;
class EditorScratchPartObject;
class EditorArrowCraftPartObject;
class EditorRopePartObject;
class EditorRocatObject;
class EditorBarricadeObject;
class EditorCatGateObject;
class EditorCarrierObject;

/// The step the editor is in.
enum class EditorState {
    None = -1,
    StageProperties,
    Cell,   ///< a click takes a cell away
    CatBox, ///< the tool bar is out: pieces are placed, selected and removed
    BoxProperties,
    CatProperties,
    BlockProperties,
    ScratcherProperties,
    ArrowCraftProperties,
    RocatProperties,
    RopeProperties,
    BarricadeProperties,
    ConfirmInfo,
};

/// The tool chosen on the tool bar. "Batch" is the editor's word for placing.
enum class EditorBatchMode {
    None = -1,
    Cat,
    Box,
    Block,
    Scratcher,
    ArrowCraft,
    CatGate,
    ColorPath,
    Rope,
    CatScissor,
    Barricade,
    Rocat,
    Carrier,
};
WF_ENUM_NAMES(EditorBatchMode, None, Cat, Box, Block, Scratcher, ArrowCraft, CatGate, ColorPath, Rope, CatScissor,
              Barricade, Rocat, Carrier);

/// Pending markers of one kind, at most one a cell, in the order they were placed.
template <class Marker>
class MarkerMap {
public:
    Marker* operator[](const Cell* cell) const {
        const auto found = std::ranges::find(_entries, cell, &Entry::first);
        return found == _entries.end() ? nullptr : found->second.Get();
    }
    void Add(Cell* cell, Marker* marker) { _entries.emplace_back(cell, marker); }
    /// The marker leaves the map; it is for the caller to release.
    Marker* Remove(const Cell* cell) {
        Marker* marker = (*this)[cell];
        std::erase_if(_entries, [cell](const Entry& entry) { return entry.first == cell; });
        return marker;
    }
    bool IsEmpty() const { return _entries.empty(); }
    int Count() const { return static_cast<int>(_entries.size()); }
    std::vector<Cell*> Cells() const {
        std::vector<Cell*> cells;
        for (const auto& [cell, marker] : _entries)
            cells.push_back(cell);
        return cells;
    }
    Marker* First() const { return _entries.empty() ? nullptr : _entries.front().second.Get(); }
    /// Hands every marker over, and forgets them.
    std::vector<Marker*> TakeAll() {
        std::vector<Marker*> markers;
        for (const auto& [cell, marker] : _entries) {
            if (Marker* alive = marker.Get())
                markers.push_back(alive);
        }
        _entries.clear();
        return markers;
    }
    void Clear() { _entries.clear(); }

private:
    using Entry = std::pair<Cell*, Handle<Marker>>;
    std::vector<Entry> _entries;
};

class EditorScene final : public SceneBase {
public:
    EditorScene();
    ~EditorScene() override;

    static inline std::shared_ptr<StageData> CurrentStage;
    static inline bool IsConfirmedCells = false;
    /// The colour picked in the open colour list.
    static inline ColorType CurrentColor = ColorType::White;
    static inline MarkerMap<EditorBoxPartObject> EditorBoxPartObjects;
    static inline MarkerMap<EditorScratchPartObject> EditorScratchPartObjects;
    static inline MarkerMap<EditorArrowCraftPartObject> EditorArrowCraftPartObjects;
    static inline MarkerMap<EditorRopePartObject> EditorRopePartObjects;
    static inline MarkerMap<EditorRocatObject> EditorRocatObjects;
    static inline Handle<EditorBarricadeObject> BarricadeMarker;
    static inline Handle<EditorCatGateObject> CurrentCatGateCursor;
    static inline Handle<EditorCarrierObject> CurrentCarrierCursor;
    /// The stage's box groups, as box indexes. The board's own groups are built from a loaded record only.
    static inline std::vector<BoxGroupData> CurrentGroupDataList;
    static inline Event<EditorBatchMode> OnBatchModeChanged;

    static EditorState GetEditorState() { return _editorState; }
    static void SetEditorState(EditorState state) { _editorState = state; }
    static EditorBatchMode BatchMode() { return _batchMode; }
    /// A change raises OnBatchModeChanged, which commits the pending markers.
    static void SetBatchMode(EditorBatchMode mode);
    static bool CanEditScratchers() { return _canEditScratchers; }
    /// Shows or hides every scratcher, and hides or shows what is under them.
    static void SetCanEditScratchers(bool canEdit);

    /// The editor scene, when it is the current one.
    static EditorScene* Current();

    bool Initialize() override;
    /// Starts over, with an empty stage and the stage properties panel.
    void EditorStart();
    /// A grid of cells, column by column, without walls.
    void GenerateNewEmptyBoard(int width, int height);
    /// Builds the board of a loaded stage. A record that cannot be built is logged and changes nothing. Says whether
    /// it was built.
    bool GenerateLoadedBoard(std::shared_ptr<StageData> loadedData);
    /// Walls round the cells.
    void ConfirmEditCells();

    void NewCatGateCursor();
    void RemoveCatGateCursor();
    void NewCarrierCursor();
    void RemoveCarrierCursor();

    /// Plays the stage as it stands in the game scene, which comes back here when it ends.
    static void PlayTest();

    Handle<UI_EditorScene> SceneUI;
    EditorInputController* InputController() const { return _inputController.get(); }

protected:
    void OnDisable() override;

private:
    void FitCamera();

    static inline EditorState _editorState = EditorState::None;
    static inline EditorBatchMode _batchMode = EditorBatchMode::None;
    static inline bool _canEditScratchers = true;
    std::unique_ptr<EditorInputController> _inputController;
};

} // namespace wf
