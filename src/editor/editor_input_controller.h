// Turns the designer's mouse into editor actions. While cells are being edited a left click takes the cell under the
// pointer away; on the tool bar's step it places a piece with the chosen tool, or, with no tool, selects the topmost
// piece of the cell and opens its panel. A right click takes away what the tool placed, as long as it is still only
// marked. Pointer moves and presses go on to the gate and carrier cursors.
#pragma once

#include "board/board_fwd.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/routine/task.h"

namespace wf {

class EditorInputController final : public Object {
public:
    EditorInputController();
    ~EditorInputController() override;
    EditorInputController(const EditorInputController&) = delete;
    EditorInputController& operator=(const EditorInputController&) = delete;

    Event<> OnActionSelectStarted;
    Event<> OnActionRightClickStarted;
    Event<Vec2> OnActionPositionPerformed;

    static Vec2 GetWorldPosition();
    /// The board's cell under the pointer, or null.
    static Cell* CellUnderPointer();
    /// Whether the pointer is over the editor's interface rather than the board.
    static bool IsOverInterface();

    void OnSelectCell(Cell* cell);
    void OnRightClickedCell(Cell* cell);

    // The placing tools.
    static void BatchCat(Cell* cell);
    static void BatchBoxPartObject(Cell* cell);
    static void BatchBlock(Cell* cell);
    static void BatchScratcherPartObject(Cell* cell);
    static void BatchArrowCraftPartObject(Cell* cell);
    static void BatchColorPath(Cell* cell);
    static void BatchRope(Cell* cell);
    void BatchBarricade(Cell* cell);
    static void BatchRocat(Cell* cell);
    /// Turns the barricade marker into a barricade, or gives null without one.
    static Barricade* GenerateNewBarricade();

    // Each opens the piece's panel a frame later; none does nothing.
    void SelectScratcher(Scratcher* scratcher);
    void SelectRope(Rope* rope);
    void SelectCat(Cat* cat);
    void SelectBox(Box* box);
    void SelectBlock(Block* block);
    void SelectBarricade(Barricade* barricade);
    void SelectArrowCraft(ArrowCraft* craft);
    void SelectRocat(Rocat* rocat);

    static void RemoveCat(Cell* cell);
    static void RemoveColorPath(Cell* cell);

private:
    void OnPressed(bool isRight);
    Task<> CoPress(bool isRight);
    template <class Panel, class Piece>
    void OpenLater(Piece* piece);

    std::vector<Task<>> _routines;
};

} // namespace wf
