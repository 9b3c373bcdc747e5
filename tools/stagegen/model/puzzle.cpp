/*
 * Answers questions about a board and moves convoys on it, without judging whether a move is
 * allowed. Piece::Takes decides which cats suit a box, and the sets of cells built from the lists
 * are combined into empty cells, fill and convoys. The sets are computed anew on each call, so
 * they follow whatever play has changed.
 */
#include "stagegen/model/puzzle.h"

#include <algorithm>

namespace wf::stagegen {

// The two equalities work both ways: a mice box takes only mice cats, and those go nowhere else;
// likewise for butterflies. Sand and crafts want no cats, so their lack of room rules them out.
bool Piece::Takes(const Cat& cat) const {
    return cat.Color == WantedColor() && Room() > 0 && Gimmick != BoxGimmickType::Hidden &&
           cat.Gimmick != CatGimmickType::Frozen &&
           (Gimmick == BoxGimmickType::Mice) == (cat.Gimmick == CatGimmickType::Mice) &&
           (Gimmick == BoxGimmickType::Butterfly) == (cat.Gimmick == CatGimmickType::Butterfly);
}

// Everything not named here falls back to its default, so the axis, the gates and the passenger go
// with the gimmick. The clasp stays.
void Piece::LoseGimmick() {
    *this = {.Cells = Cells, .Color = Color, .Count = Count, .Mate = Mate};
}

Bits Barricade::Bar() const {
    Bits cells = 0;
    // Starts at 1 because the post is not part of the bar. Post 23 with a step of 1 and length 2
    // gives cells 24 and 25; at length 0 only the post still blocks.
    for (int distance = 1; distance <= Length; ++distance)
        cells |= Shift(Bit(Post), distance * StepOf(Facing));
    return cells;
}

Bits Puzzle::PieceCells() const {
    Bits cells = 0;
    for (const Piece& piece : Pieces)
        cells |= piece.Cells;
    return cells;
}

Bits Puzzle::CatCells() const {
    Bits cells = 0;
    for (const Cat& cat : Cats) {
        if (cat.Cell != kNone)
            cells |= Bit(cat.Cell);
    }
    return cells;
}

Bits Puzzle::CatCellsFor(const Piece& piece) const {
    Bits cells = 0;
    for (const Cat& cat : Cats) {
        if (piece.Takes(cat) && cat.Cell != kNone)
            cells |= Bit(cat.Cell);
    }
    return cells;
}

Bits Puzzle::ObstacleCells() const {
    Bits cells = 0;
    for (const Barrier& barrier : Barriers)
        cells |= barrier.Cells;
    for (const Barricade& barricade : Barricades)
        cells |= Bit(barricade.Post) | barricade.Bar();
    return cells;
}

Bits Puzzle::PathCells() const {
    Bits cells = 0;
    for (Bits path : Paths)
        cells |= path;
    return cells;
}

Bits Puzzle::AllCells() const {
    Bits cells = Floor;
    for (const Spawner& spawner : Spawners)
        cells |= Bit(spawner.Cell);
    return cells;
}

Bits Puzzle::Outline() const {
    Bits cells = Floor;
    for (const Spawner& spawner : Spawners) {
        // Lifts are left out of the shape, while towers belong to it.
        if (spawner.IsTower())
            cells |= Bit(spawner.Cell);
    }
    return Normalized(cells);
}

float Puzzle::Fill() const {
    // Lift and tower cells count as filled: with 40 cells of floor, 2 lifts and 10 empty cells
    // this is 1 - 10 / 42, about 0.76.
    return 1 - static_cast<float>(Size(EmptyCells())) / static_cast<float>(Size(AllCells()));
}

int Puzzle::CatsBesideTheirBoxes() const {
    Bits cats = 0;
    // Collected as a set, so a cat beside two boxes that want it counts once.
    for (const Piece& piece : Pieces)
        cats |= CatCellsFor(piece) & Neighbours(piece.Cells);
    return Size(cats);
}

Footprint Puzzle::Convoy(int piece) const {
    const Piece& leader = Pieces[piece];
    // The anchor remains the leader's, even if the mate or the passenger has a lower cell.
    Footprint convoy = leader.Shape();
    if (leader.Mate != kNone)
        convoy.Cells |= Pieces[leader.Mate].Cells;
    if (leader.Passenger != kNone)
        convoy.Cells |= Bit(Cats[leader.Passenger].Cell);
    return convoy;
}

void Puzzle::Displace(int piece, int offset) {
    Piece& leader = Pieces[piece];
    leader.Cells = Shift(leader.Cells, offset);
    if (leader.Mate != kNone)
        Pieces[leader.Mate].Cells = Shift(Pieces[leader.Mate].Cells, offset);
    if (leader.Passenger != kNone)
        Cats[leader.Passenger].Cell += offset;
}

bool Puzzle::IsWon() const {
    // A box that has left is blank and so has a count of 0. Sand and crafts start at 0 and need
    // not leave.
    return std::ranges::all_of(Pieces, [](const Piece& piece) { return piece.Count == 0; });
}

} // namespace wf::stagegen
