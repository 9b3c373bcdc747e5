/*
 * Listens to the pointer and turns presses into changes of the board or into open panels. A press
 * raises its event at once; CoPress then notes the cell, waits a frame and hands it to
 * OnSelectCell or OnRightClickedCell, which choose by editor state and tool. Some tools create a
 * piece directly, others put a marker into a map of EditorScene. The Select methods go through
 * OpenLater, whose tasks share _routines with the presses. Tool, colour and markers all live in
 * EditorScene, so the placing methods can be static.
 */
#include "editor/editor_input_controller.h"

#include "board/block/block.h"
#include "board/board.h"
#include "board/board_manager.h"
#include "board/board_object.h"
#include "board/cell/cell.h"
#include "board/cell/cell_object.h"
#include "board/obstacles/barricade.h"
#include "board/obstacles/rocat.h"
#include "core/main.h"
#include "core/objects/object_manager.h"
#include "editor/editor_scene.h"
#include "editor/markers/editor_markers.h"
#include "editor/panels/eui_object_panels.h"
#include "editor/ui/editor_panels.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/widgets/pointer/pointer.h"
#include "gimmicks/cat/cat.h"
#include "gimmicks/cat/cat_manager.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

// Counts only cats, boxes and blocks. Tools that must also keep off ropes, barricades or their own
// kind test for those themselves.
bool HoldsPiece(const Cell& cell) {
    return cell.Cat || cell.Box || cell.Block;
}

/// A marker from the pool, on the cell, in the map of its kind.
template <class Marker, class... Args>
void Mark(MarkerMap<Marker>& map, Cell* cell, Args... args) {
    // Without an instance nothing enters the map, so the cell stays free for another try.
    if (Marker* marker = Main::Object().Instantiate<Marker>()) {
        marker->Set(cell, args...);
        map.Add(cell, marker);
    }
}

template <class Panel, class Piece>
Task<> CoOpenPanel(Piece* piece) {
    // The piece has to live through this wait, as the task holds only its address.
    co_await NextFrame();
    if (Panel* panel = OpenEditorPanel<Panel>())
        panel->Set(piece);
}

template <class Marker>
void Unmark(MarkerMap<Marker>& map, Cell* cell) {
    // Off the map first, so that the map never holds a destroyed marker. A cell without one is
    // left as it is.
    if (Marker* marker = map.Remove(cell))
        Main::Object().Destroy(marker);
}

} // namespace

EditorInputController::EditorInputController() {
    Input::OnPointerDown.Add(this, [this](PointerButton button) {
        // Every button but the middle one is passed on, and all except the right one count as a
        // select.
        if (button != PointerButton::Middle)
            OnPressed(button == PointerButton::Right);
    });
    Input::OnPointerMove.Add(this, [this](Vec2) { OnActionPositionPerformed(GetWorldPosition()); });
}

EditorInputController::~EditorInputController() {
    // The handlers capture this object, so they must be gone before it is.
    Input::OnPointerDown.Remove(this);
    Input::OnPointerMove.Remove(this);
}

Vec2 EditorInputController::GetWorldPosition() {
    // The view takes world positions to the screen; its inverse takes the pointer back into the
    // world.
    return Camera::MainView().Inverse().Point(Input::PointerPosition());
}

Cell* EditorInputController::CellUnderPointer() {
    const Board* board = Main::Board().Current();
    return board ? board->GetCellAtPosition(GetWorldPosition()) : nullptr;
}

// The badges and counts of the pieces are widgets too, but they belong to the board.
bool EditorInputController::IsOverInterface() {
    const Node* hit = Pointer::Hit(Input::PointerPosition());
    const Board* board = Main::Board().Current();
    // With no board, whatever is hit counts as interface. With one, a hit inside the board's own
    // node does not.
    return hit && !(board && board->Object && hit->IsWithin(board->Object->GetNode()));
}

// The events go out before the frame's wait, so the gate and carrier cursors act on the press
// itself, ahead of any tool.
void EditorInputController::OnPressed(bool isRight) {
    (isRight ? OnActionRightClickStarted : OnActionSelectStarted)();
    // Finished tasks are cleared out on each press, which keeps the list from growing; those still
    // waiting must stay, because the list owns them.
    std::erase_if(_routines, [](const Task<>& routine) { return !routine.IsRunning(); });
    _routines.push_back(CoPress(isRight).OwnedBy(this));
}

// A frame later, so that a panel's own buttons have had the press first.
Task<> EditorInputController::CoPress(bool isRight) {
    // Both are settled before the wait: by the next frame the pointer may have moved, or the press
    // may have closed the panel it landed on.
    Cell* cell = IsOverInterface() ? nullptr : CellUnderPointer();
    co_await NextFrame();
    // The board may have gone during the wait, and the cell is not to be touched without one.
    if (!cell || !Main::Board().Current())
        co_return;
    if (isRight)
        OnRightClickedCell(cell);
    else
        OnSelectCell(cell);
}

void EditorInputController::OnSelectCell(Cell* cell) {
    if (EditorScene::GetEditorState() == EditorState::Cell) {
        Main::Board().Current()->RemoveCell(cell);
        return;
    }
    if (EditorScene::GetEditorState() != EditorState::CatBox)
        return;
    switch (EditorScene::BatchMode()) {
    case EditorBatchMode::Cat:
        BatchCat(cell);
        break;
    case EditorBatchMode::Box:
        BatchBoxPartObject(cell);
        break;
    case EditorBatchMode::Block:
        BatchBlock(cell);
        break;
    case EditorBatchMode::Scratcher:
        BatchScratcherPartObject(cell);
        break;
    case EditorBatchMode::ArrowCraft:
        BatchArrowCraftPartObject(cell);
        break;
    case EditorBatchMode::ColorPath:
        BatchColorPath(cell);
        break;
    case EditorBatchMode::Rope:
        BatchRope(cell);
        break;
    case EditorBatchMode::CatScissor:
        // The cat may be null here; OpenLater then does nothing.
        SelectCat(cell->Cat);
        break;
    case EditorBatchMode::Barricade:
        BatchBarricade(cell);
        break;
    case EditorBatchMode::Rocat:
        BatchRocat(cell);
        break;
    case EditorBatchMode::CatGate:
    case EditorBatchMode::Carrier:
        break; // their cursors have taken the press
    case EditorBatchMode::None:
        // The order decides which piece of a shared cell opens: with a rope over a cat, the rope
        // does. A scratcher comes first only while scratchers can be edited; otherwise the click
        // falls through to what else is there.
        if (cell->Scratcher && EditorScene::CanEditScratchers())
            SelectScratcher(cell->Scratcher);
        else if (cell->Rope)
            SelectRope(cell->Rope);
        else if (cell->Cat)
            SelectCat(cell->Cat);
        else if (cell->Box)
            SelectBox(cell->Box);
        else if (cell->Block)
            SelectBlock(cell->Block);
        else if (cell->Barricade)
            SelectBarricade(cell->Barricade);
        else if (cell->ArrowCraft)
            SelectArrowCraft(cell->ArrowCraft);
        else if (cell->Rocat)
            SelectRocat(cell->Rocat);
        break;
    }
}

void EditorInputController::OnRightClickedCell(Cell* cell) {
    if (EditorScene::GetEditorState() != EditorState::CatBox)
        return;
    switch (EditorScene::BatchMode()) {
    case EditorBatchMode::Cat:
        // The cat is a finished piece and leaves the board, while the box, scratcher, craft, rope
        // and landing block tools only take back markers.
        RemoveCat(cell);
        break;
    case EditorBatchMode::Box:
        Unmark(EditorScene::EditorBoxPartObjects, cell);
        break;
    case EditorBatchMode::Scratcher:
        Unmark(EditorScene::EditorScratchPartObjects, cell);
        break;
    case EditorBatchMode::ArrowCraft:
        Unmark(EditorScene::EditorArrowCraftPartObjects, cell);
        break;
    case EditorBatchMode::Rope:
        Unmark(EditorScene::EditorRopePartObjects, cell);
        break;
    case EditorBatchMode::Rocat:
        Unmark(EditorScene::EditorRocatObjects, cell);
        break;
    case EditorBatchMode::ColorPath:
        RemoveColorPath(cell);
        break;
    default:
        break; // barricades are deleted from their panel
    }
}

void EditorInputController::BatchCat(Cell* cell) {
    if (EditorScene::CurrentColor == ColorType::None || HoldsPiece(*cell))
        return;
    // Placed as a real cat at once, without a marker stage. The object is generated separately,
    // after the piece exists.
    Cat* cat = Main::Board().Create<Cat>(cell, CatData{.Color = EditorScene::CurrentColor});
    cat->GenerateObject();
}

void EditorInputController::BatchBoxPartObject(Cell* cell) {
    // The map gives the cell's marker or null, so a second click does not stack another marker or
    // recolour the first.
    if (EditorScene::CurrentColor == ColorType::None || EditorScene::EditorBoxPartObjects[cell] || HoldsPiece(*cell))
        return;
    Mark(EditorScene::EditorBoxPartObjects, cell, EditorScene::CurrentColor);
}

void EditorInputController::BatchBlock(Cell* cell) {
    if (HoldsPiece(*cell))
        return;
    // Needs no colour, unlike the cat and the box, and starts with no type.
    auto* block = Main::Board().Create<EditorBlock>(cell, BlockData{.Type = BlockType::None});
    block->GenerateObject();
}

void EditorInputController::BatchScratcherPartObject(Cell* cell) {
    // Cats, boxes and blocks are not in the way here: a scratcher may be marked on a cell that
    // holds one.
    if (!EditorScene::EditorScratchPartObjects[cell] && !cell->Scratcher)
        Mark(EditorScene::EditorScratchPartObjects, cell);
}

void EditorInputController::BatchArrowCraftPartObject(Cell* cell) {
    if (!EditorScene::EditorArrowCraftPartObjects[cell] && !cell->ArrowCraft)
        Mark(EditorScene::EditorArrowCraftPartObjects, cell);
}

void EditorInputController::BatchColorPath(Cell* cell) {
    // Paints over a colour that is already there. None is ignored, so clearing a path is left to
    // RemoveColorPath.
    if (EditorScene::CurrentColor != ColorType::None)
        cell->SetColorPathType(EditorScene::CurrentColor);
}

void EditorInputController::BatchRope(Cell* cell) {
    if (EditorScene::CurrentColor == ColorType::None || EditorScene::EditorRopePartObjects[cell] || HoldsPiece(*cell) ||
        cell->Rope)
        return;
    Mark(EditorScene::EditorRopePartObjects, cell, EditorScene::CurrentColor);
}

void EditorInputController::BatchBarricade(Cell* cell) {
    if (cell->Barricade || HoldsPiece(*cell) || cell->Rope)
        return;
    auto* marker = Main::Object().Instantiate<EditorBarricadeObject>();
    if (!marker)
        return;
    marker->Set(cell);
    // GenerateNewBarricade takes its marker from this field, so it must be set before the call
    // below. The marker lasts only until that call replaces it with the barricade.
    EditorScene::BarricadeMarker = marker;
    SelectBarricade(GenerateNewBarricade());
}

Barricade* EditorInputController::GenerateNewBarricade() {
    EditorBarricadeObject* marker = EditorScene::BarricadeMarker;
    const Board* board = Main::Board().Current();
    if (!marker || !board)
        return nullptr;
    Barricade* barricade = nullptr;
    // If the marker's position has no cell, no barricade is made, but the marker is still
    // destroyed and forgotten below.
    if (Cell* cell = (*board)[marker->BarricadeData.CellPosition])
        barricade = Main::Board().Create<Barricade>(cell, marker->BarricadeData);
    Main::Object().Destroy(marker);
    EditorScene::BarricadeMarker = nullptr;
    return barricade;
}

void EditorInputController::BatchRocat(Cell* cell) {
    // Every landing block starts red; its panel gives it another colour.
    if (!EditorScene::EditorRocatObjects[cell] && !cell->Rocat)
        Mark(EditorScene::EditorRocatObjects, cell, ColorType::Red);
}

template <class Panel, class Piece>
void EditorInputController::OpenLater(Piece* piece) {
    // The one null check for all the Select methods, which can therefore pass on whatever the cell
    // holds.
    if (!piece)
        return;
    _routines.push_back(CoOpenPanel<Panel>(piece).OwnedBy(this));
}

void EditorInputController::SelectScratcher(Scratcher* scratcher) {
    OpenLater<EUI_Panel_ScratcherProperties>(scratcher);
}
void EditorInputController::SelectRope(Rope* rope) {
    OpenLater<EUI_Panel_RopeProperties>(rope);
}
void EditorInputController::SelectCat(Cat* cat) {
    OpenLater<EUI_Panel_CatProperties>(cat);
}
void EditorInputController::SelectBox(Box* box) {
    OpenLater<EUI_Panel_BoxProperties>(box);
}
void EditorInputController::SelectBlock(Block* block) {
    OpenLater<EUI_Panel_BlockProperties>(block);
}
void EditorInputController::SelectBarricade(Barricade* barricade) {
    OpenLater<EUI_Panel_BarricadeProperties>(barricade);
}
void EditorInputController::SelectArrowCraft(ArrowCraft* craft) {
    OpenLater<EUI_Panel_ArrowCraftProperties>(craft);
}
void EditorInputController::SelectRocat(Rocat* rocat) {
    // The check is for the log line only, which reads the piece.
    if (rocat)
        Log::Info("{}", rocat->Color);
    OpenLater<EUI_Panel_RocatProperties>(rocat);
}

void EditorInputController::RemoveCat(Cell* cell) {
    if (Cat* cat = cell->Cat) {
        Main::Cat().Remove(cat, true);
        // Cleared so that HoldsPiece finds the cell free for the next piece.
        cell->Cat = nullptr;
    }
}

void EditorInputController::RemoveColorPath(Cell* cell) {
    cell->SetColorPathType(ColorType::None);
}

} // namespace wf
