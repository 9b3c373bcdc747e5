/*
 * Estimates how many rounds a puzzle takes by letting boxes collect cats without really moving
 * them. In a round each box takes what it can reach over the floor that was open when the round
 * began, so cells freed by a filled box help only from the next round on. When a round takes
 * nothing, one box may pass through the others, which counts as a jam. MeasureDepth plays the
 * boxes in both orders and returns the better result.
 */
#include "stagegen/model/depth.h"

#include <algorithm>

namespace wf::stagegen {
namespace {

void SetGimmicksAside(Puzzle& puzzle) {
    using enum BoxGimmickType;
    for (Piece& piece : puzzle.Pieces) {
        if (piece.Gimmick == Hidden)
            piece.LoseGimmick();
        // Closes these cells to the other boxes for good; TakeTurn adds a box's own cells back for
        // itself.
        if (piece.Gimmick == SandLock)
            puzzle.Floor &= ~piece.Cells;
    }
    for (Cat& cat : puzzle.Cats) {
        if (cat.Gimmick == CatGimmickType::Frozen)
            cat.Gimmick = CatGimmickType::None;
    }
    for (const Barricade& barricade : puzzle.Barricades)
        puzzle.Floor &= ~Bit(barricade.Post);
}

/// Takes up to `room` of the cats on these cells, those nearest the box first. Returns how many.
int TakeNearest(Puzzle& puzzle, Bits box, Bits cats, int room) {
    Bits taken = Size(cats) <= room ? cats : 0;
    for (Bits near = box; taken != cats && Size(taken) < room; near |= Neighbours(near)) {
        for (int cell : Each(cats & near & ~taken))
            taken |= Size(taken) < room ? Bit(cell) : 0;
    }
    for (Cat& cat : puzzle.Cats) {
        if (Has(taken, cat.Cell))
            cat.Cell = kNone;
    }
    return Size(taken);
}

/// One box's turn. `spent` holds the lifts and towers that have served a box in this round. Returns the cats taken.
int TakeTurn(Puzzle& puzzle, Piece& box, Bits open, Bits& spent) {
    if (box.Count == 0)
        return 0;
    const Footprint shape = box.Shape();
    const Bits cats = puzzle.CatCellsFor(box);
    // The cats that the box may take count as open to it, while other cats block its way.
    const Bits swept = shape.Swept(Flood(Bit(shape.Anchor), shape.Inside(open | box.Cells | cats)));
    int taken = cats & swept ? TakeNearest(puzzle, box.Cells, cats & swept, box.Room()) : 0;
    for (Spawner& spawner : puzzle.Spawners) {
        if (Has(spent, spawner.Cell) || !(swept & spawner.Served()))
            continue;
        for (; taken < box.Room() && spawner.HasCatFor(box); ++taken) {
            spawner.Queue.pop_back();
            spent |= Bit(spawner.Cell);
        }
    }
    // A wrapped box spends its cats on the wrapping, so its Count starts to fall only in a later
    // turn.
    if (!box.IsWrapped())
        box.Count -= taken;
    else if ((box.GimmickCount -= taken) == 0)
        box.LoseGimmick();
    if (box.Count == 0)
        box.Cells = 0;
    return taken;
}

int PlayRound(Puzzle& puzzle) {
    const Bits open = puzzle.Floor & ~(puzzle.PieceCells() | puzzle.CatCells());
    Bits spent = 0;
    int taken = 0;
    for (Piece& box : puzzle.Pieces)
        taken += TakeTurn(puzzle, box, open, spent);
    return taken;
}

/// Stands in for moving pieces aside: one box passes through them.
int BreakJam(Puzzle& puzzle) {
    const Bits open = puzzle.Floor & ~puzzle.CatCells();
    Bits spent = 0;
    for (Piece& box : puzzle.Pieces) {
        if (const int taken = TakeTurn(puzzle, box, open, spent))
            return taken;
    }
    return 0;
}

} // namespace

Depth PlayRounds(Puzzle puzzle) {
    SetGimmicksAside(puzzle);
    Depth depth;
    int cats = 0;
    int roundSum = 0;
    while (!puzzle.IsWon()) {
        int taken = PlayRound(puzzle);
        if (taken == 0) {
            ++depth.Jams;
            taken = BreakJam(puzzle);
        }
        // Not even passing through other boxes helped, so the rounds end with the puzzle unwon.
        if (taken == 0)
            break;
        cats += taken;
        // Six cats in round 1 and two in round 2 add up to 6 + 4 = 10, a lateness of 10 / 8 =
        // 1.25.
        roundSum += taken * ++depth.Rounds;
    }
    depth.Lateness = static_cast<float>(roundSum) / static_cast<float>(std::max(cats, 1));
    return depth;
}

Depth MeasureDepth(const Puzzle& puzzle) {
    Puzzle reversed = puzzle;
    std::ranges::reverse(reversed.Pieces);
    // Freedom from jams comes before fewer rounds: six rounds without a jam beat four with one.
    return std::ranges::min(PlayRounds(puzzle), PlayRounds(std::move(reversed)), {},
                            [](const Depth& depth) { return std::pair(depth.Jams > 0, depth.Rounds); });
}

} // namespace wf::stagegen
