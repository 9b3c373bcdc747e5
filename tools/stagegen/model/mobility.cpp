/*
 * Finds where a held piece can go by working out masks of anchors once and then looking up single
 * bits. Mobility narrows one mask of places that fit, member by member of the convoy, and notes
 * where cats come aboard and where gates forbid it. Routes then searches breadth first over those
 * masks and remembers the direction of arrival at each anchor, from which a way can be rebuilt.
 */
#include "stagegen/model/mobility.h"

#include <algorithm>

namespace wf::stagegen {
namespace {

bool CanBePickedUp(const Piece& piece, Bits obstacles) {
    using enum BoxGimmickType;
    if (piece.Gimmick == Lock || piece.Gimmick == Ice || piece.Gimmick == SandLock)
        return false;
    const bool isFixed = piece.Gimmick == PermanentHole && piece.Count == 0;
    const bool isCovered = piece.Cells & obstacles;
    return !isFixed && !isCovered;
}

// A layered box follows the paths of its layer's colour, but a cheese cover leaves the box's own
// colour in force. Clutter may enter no path at all.
Bits PathsOpenTo(const Puzzle& puzzle, const Piece& piece) {
    if (piece.IsClutter())
        return 0;
    return puzzle.Paths[static_cast<int>(piece.Gimmick == BoxGimmickType::Layer ? piece.GimmickColor : piece.Color)];
}

} // namespace

bool CanBeServed(const Piece& piece) {
    using enum BoxGimmickType;
    return piece.Mate == kNone && piece.Gimmick != CatGate && piece.Gimmick != Carrier &&
           piece.Gimmick != PermanentHole;
}

Mobility::Mobility(const Puzzle& puzzle, int piece)
    : _anchor(puzzle.Pieces[piece].Anchor()), _axis(puzzle.Pieces[piece].Axis) {
    const Piece& leader = puzzle.Pieces[piece];
    // The convoy's own cells count as open because they are vacated by the same step.
    const Bits open = puzzle.EmptyCells() | puzzle.Convoy(piece).Cells;
    AddMember(puzzle, leader, open);
    if (leader.Mate != kNone)
        AddMember(puzzle, puzzle.Pieces[leader.Mate], open);
    // The passenger takes no part in catching, so it needs open floor with neither a cat nor a
    // path.
    if (leader.Passenger != kNone)
        _fits &= Footprint{Bit(puzzle.Cats[leader.Passenger].Cell), _anchor}.Inside(open & ~puzzle.PathCells());
}

void Mobility::AddMember(const Puzzle& puzzle, const Piece& member, Bits open) {
    const Bits obstacles = puzzle.ObstacleCells();
    if (!CanBePickedUp(member, obstacles))
        _fits = 0;

    // The mate's cells are tied to the leader's anchor too, so that the masks of both can be
    // intersected. A mate's cell at 25 with the leader at 23 allows anchor 33 wherever cell 35 is
    // free.
    const Footprint shape{member.Cells, _anchor};
    const Bits cats = puzzle.CatCellsFor(member) & ~obstacles;
    const Bits closedPaths = puzzle.PathCells() & ~PathsOpenTo(puzzle, member);
    _fits &= shape.Inside((open | cats) & ~closedPaths);
    const Bits onCats = shape.Touching(cats);
    _eventful |= onCats;
    for (Direction side : kDirections) {
        if (member.IsBarred(side))
            _gated[static_cast<int>(side)] |= onCats;
    }
    for (const Spawner& spawner : puzzle.Spawners) {
        if (!spawner.HasCatFor(member))
            continue;
        const Bits served = shape.Touching(spawner.Served());
        _eventful |= served;
        // A box that must not be served is kept away from these anchors altogether.
        if (!CanBeServed(member))
            _fits &= ~served;
    }
}

bool Mobility::Allows(int from, Direction direction) const {
    if (_axis != Orientation::None && _axis != AxisOf(direction))
        return false;
    return Has(_fits & ~_gated[static_cast<int>(direction)], from + StepOf(direction));
}

Routes::Routes(const Puzzle& puzzle, int piece)
    : _mobility(puzzle, piece), _start(puzzle.Pieces[piece].Anchor()), _reached(Bit(_start)) {
    Expand(_start);
    // The list grows while it is read, hence the index. Eventful anchors are reached but not
    // expanded, since a cat taken there changes the board; the start is expanded whatever it is.
    for (size_t i = 0; i < _anchors.size(); ++i) {
        if (!IsEventful(_anchors[i]))
            Expand(_anchors[i]);
    }
}

void Routes::Expand(int anchor) {
    // Straight on comes first, which keeps the corners few.
    for (int turn = 0; turn < 4; ++turn) {
        const Direction direction = kDirections[(static_cast<int>(_arrival[anchor]) + turn) % 4];
        const int next = anchor + StepOf(direction);
        // An anchor refused here because of a gate is not marked, so it can still be reached from
        // another side.
        if (!_mobility.Allows(anchor, direction) || Reaches(next))
            continue;
        _reached |= Bit(next);
        _arrival[next] = direction;
        _anchors.push_back(next);
    }
}

// Follows the arrivals back to the start, so the anchor must be one that was reached. The start
// itself gives an empty way.
std::vector<Direction> Routes::To(int anchor) const {
    std::vector<Direction> steps;
    for (; anchor != _start; anchor -= StepOf(_arrival[anchor]))
        steps.push_back(_arrival[anchor]);
    std::ranges::reverse(steps);
    return steps;
}

} // namespace wf::stagegen
