// Where a piece can be dragged while everything else stands still.
#pragma once

#include "stagegen/model/puzzle.h"

namespace wf::stagegen {

/// All in anchors of the piece that is held.
class Mobility {
public:
    Mobility(const Puzzle& puzzle, int piece);

    bool Allows(int from, Direction direction) const;
    /// Whether a cat comes aboard there, from the floor or from a lift or tower.
    bool IsEventful(int anchor) const { return Has(_eventful, anchor); }
    /// Where it can go without taking a cat, and so come back from.
    Bits Roam() const { return Flood(Bit(_anchor), _fits & ~_eventful, _axis); }

private:
    void AddMember(const Puzzle& puzzle, const Piece& member, Bits open);

    int _anchor;
    Orientation _axis;
    Bits _fits = kFrame;
    Bits _eventful = 0;
    std::array<Bits, 4> _gated{}; // by the direction of arrival: where a gate would meet a cat
};

/// The shortest way to each place that a piece can reach. A way ends at the first cat.
class Routes {
public:
    Routes(const Puzzle& puzzle, int piece);

    /// Nearest first, without the place where it stands.
    const std::vector<int>& Anchors() const { return _anchors; }
    bool IsEventful(int anchor) const { return _mobility.IsEventful(anchor); }
    bool Reaches(int anchor) const { return Has(_reached, anchor); }
    std::vector<Direction> To(int anchor) const;

private:
    void Expand(int anchor);

    Mobility _mobility;
    int _start;
    Bits _reached;
    std::vector<int> _anchors;
    std::array<Direction, kCellCount> _arrival{};
};

/// Whether what a lift or tower does with this box is beyond doubt. With a gate, a clasp, a carrier or a permanent hole
/// it depends on the very physics step, so a solution never lets such a box be served.
bool CanBeServed(const Piece& piece);

} // namespace wf::stagegen
