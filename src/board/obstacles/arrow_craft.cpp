/*
 * Keeps the cells of an arrow craft and each cell's pointer back to it in step, and answers where
 * the piece would land. GetTargetCells() finds the cells for a new centre, CanPlace() judges them,
 * and UpdateCells() moves the piece there.
 */
#include "board/obstacles/arrow_craft.h"

#include "board/board.h"
#include "board/board_manager.h"
#include "board/cell/cell.h"
#include "board/nanno_katachi.h"
#include "board/obstacles/arrow_craft_object.h"

namespace wf {

ArrowCraft::ArrowCraft(std::vector<Cell*> cells, wf::Orientation orientation) : Orientation(orientation) {
    UpdateCells(std::move(cells));
    Main::Board().Add(this);
}

void ArrowCraft::GenerateObject() {
    Object = Main::Object().Instantiate<ArrowCraftObject>();
    Object->Set(this);
}

ArrowCrafData ArrowCraft::GetData() const {
    return {.Cells = GetIndexes(), .Orientation = Orientation};
}

std::vector<Vec2i> ArrowCraft::GetIndexes() const {
    return NannoKatachi::GetIndexes(_cells);
}

std::vector<Cell*> ArrowCraft::GetTargetCells(Vec2 center) const {
    // Cells (2, 0) and (3, 0) centre on (2.5, 0); a centre of (4.5, 1) shifts both by (2, 1).
    const Vec2 shift = center - NannoKatachi::GetCenter(GetIndexes());
    std::vector<Cell*> targets;
    for (const Cell* cell : _cells) {
        targets.push_back(cell->Board->GetCellAtPosition(cell->Position + shift));
        // One cell without a target voids the whole move, and CanPlace() refuses the empty list.
        if (!targets.back())
            return {};
    }
    return targets;
}

bool ArrowCraft::CanPlace(const std::vector<Cell*>& targets) const {
    // Its own cells count as free, so it can move by less than its length.
    const auto isFree = [this](const Cell* cell) { return cell->ArrowCraft == this || cell->CanPlace(nullptr); };
    return !targets.empty() && std::ranges::all_of(targets, isFree);
}

void ArrowCraft::UpdateCells(std::vector<Cell*> cells) {
    // Old cells are released first; otherwise those in both sets would lose their pointer.
    for (Cell* cell : _cells)
        cell->ArrowCraft = nullptr;
    _cells = std::move(cells);
    for (Cell* cell : _cells)
        cell->ArrowCraft = this;
}

void ArrowCraft::Destroy() {
    Main::Board().Remove(this, true);
}

} // namespace wf
