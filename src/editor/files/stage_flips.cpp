/*
 * Mirrors a stage record by working on a copy and turning each position and side in it. Flip finds
 * the highest column or row among the cells and puts it with the axis into a Turn, which the
 * helpers for cells, boxes and gimmicks then apply, so the whole record turns about the same
 * middle. Sides are handled in two forms, a single Direction and a bit mask, each with its own
 * function.
 */
#include "editor/files/stage_flips.h"

#include <algorithm>

namespace wf::StageFlips {
namespace {

int Bit(Direction side) {
    return 1 << static_cast<int>(side);
}

/// Turns positions about the middle of a board whose last column (or row) is `last`.
struct Turn {
    Axis axis;
    int last;

    // Index i becomes last - i on the flipped axis and the other coordinate stays. With last = 4,
    // column 1 goes to 3 and column 4 to 0. For columns 2 to 5, last is 5 and they land on 3 to 0,
    // which is why the result starts at 0.
    Vec2i operator()(Vec2i index) const {
        return axis == Axis::X ? Vec2i(last - index.x, index.y) : Vec2i(index.x, last - index.y);
    }
    std::vector<Vec2i> operator()(const std::vector<Vec2i>& indexes) const {
        std::vector<Vec2i> turned;
        turned.reserve(indexes.size());
        for (const Vec2i index : indexes)
            turned.push_back((*this)(index));
        return turned;
    }
    Direction operator()(Direction side) const { return FlipDirection(side, axis); }
};

BlockData FlipBlock(BlockData block, const Turn& turn) {
    block.Direction = turn(block.Direction);
    return block;
}

CellData FlipCell(CellData cell, const Turn& turn) {
    cell.Index = turn(cell.Index);
    // The block is optional, and only its direction needs turning; it moves with its cell.
    if (cell.Block)
        cell.Block = FlipBlock(*cell.Block, turn);
    return cell;
}

BoxGimmickData FlipGimmick(BoxGimmickData gimmick, const Turn& turn) {
    for (CellValue& gate : gimmick.CatGates) {
        gate.Cell = turn(gate.Cell);
        // A gate's value is a mask that can hold several sides of the cell, whereas the carrier's
        // value below is one Direction, so the two cannot share a conversion.
        gate.Value = FlipDirectionMask(gate.Value, turn.axis);
    }
    // A carrier names the carried cat's cell and the side of it that faces the box.
    for (CellValue& carrier : gimmick.Carriers) {
        carrier.Cell = turn(carrier.Cell);
        carrier.Value = static_cast<int>(turn(static_cast<Direction>(carrier.Value)));
    }
    return gimmick;
}

BoxData FlipBox(BoxData box, const Turn& turn) {
    box.Cells = turn(box.Cells);
    for (BoxGimmickData& gimmick : box.Gimmicks)
        gimmick = FlipGimmick(std::move(gimmick), turn);
    return box;
}

} // namespace

// Only the two sides on the axis trade places. Top stays Top in an X flip, and None comes back as
// None.
Direction FlipDirection(Direction direction, Axis axis) {
    const auto [a, b] =
        axis == Axis::X ? std::pair(Direction::Right, Direction::Left) : std::pair(Direction::Top, Direction::Bottom);
    return direction == a ? b : direction == b ? a : direction;
}

int FlipDirectionMask(int mask, Axis axis) {
    const auto [a, b] = axis == Axis::X ? std::pair(Bit(Direction::Right), Bit(Direction::Left))
                                        : std::pair(Bit(Direction::Top), Bit(Direction::Bottom));
    const int kept = mask & ~(a | b);
    // Both tests read the original mask, so the swap cannot undo itself. In an X flip, Right and
    // Top become Left and Top, while Right and Left together stay as they are.
    return kept | ((mask & a) ? b : 0) | ((mask & b) ? a : 0);
}

StageData Flip(const StageData& stage, Axis axis) {
    if (stage.Cells.empty())
        return stage;
    const auto along = [axis](Vec2i index) { return axis == Axis::X ? index.x : index.y; };
    // Starts from a real cell, which the empty check above guarantees, and not from an assumed 0.
    int last = along(stage.Cells.front().Index);
    for (const CellData& cell : stage.Cells)
        last = std::max(last, along(cell.Index));
    const Turn turn{axis, last};

    // Fields not touched below, such as groups and box indexes, are carried over by this copy. The
    // lists keep their order, so indexes into them still fit.
    StageData flipped = stage;
    for (CellData& cell : flipped.Cells)
        cell = FlipCell(std::move(cell), turn);
    for (BoxData& box : flipped.Boxes)
        box = FlipBox(std::move(box), turn);
    for (ScratcherData& scratcher : flipped.Scratchers)
        scratcher.Cells = turn(scratcher.Cells);
    for (RopeData& rope : flipped.Ropes)
        rope.Cells = turn(rope.Cells); // a rope's path keeps its order
    for (BarricadeData& barricade : flipped.Barricades) {
        barricade.CellPosition = turn(barricade.CellPosition);
        barricade.Direction = turn(barricade.Direction);
    }
    // An arrow craft slides along the same axis after the flip as before it.
    for (ArrowCrafData& craft : flipped.ArrowCrafts)
        craft.Cells = turn(craft.Cells);
    for (RocatData& rocat : flipped.Rocats)
        rocat.Cell = turn(rocat.Cell);
    return flipped;
}

} // namespace wf::StageFlips
