// A stage on paper: what stands where, at the start or at any moment of play. It is simpler than the game's board in
// that a cat or a box has one gimmick at most, and a clasp joins exactly two boxes.
#pragma once

#include <array>
#include <vector>

#include "stagegen/model/grid.h"

namespace wf::stagegen {

inline constexpr int kColorCount = 10;

struct Cat {
    int Cell = kNone; // none once it is in a box; cats and pieces keep their places in the lists
    ColorType Color = ColorType::White;
    CatGimmickType Gimmick = CatGimmickType::None;
    ColorType GimmickColor = ColorType::White;
    int GimmickCount = 0;
};

/// A box or an arrow craft.
struct Piece {
    Bits Cells = 0; // none once it has left the board
    ColorType Color = ColorType::White;
    int Count = 0; // the cats of its own colour that it still wants: 0 for sand and crafts
    BoxGimmickType Gimmick = BoxGimmickType::None;
    ColorType GimmickColor = ColorType::White;
    int GimmickCount = 0;
    Orientation Axis = Orientation::None;
    int Gates = 0;         // bit n bars every outer side that faces Direction n
    int Mate = kNone;      // the box that it is clasped to
    int Passenger = kNone; // the cat on its carrier
    bool IsCraft = false;

    int Anchor() const { return Lowest(Cells); }
    Footprint Shape() const { return {Cells, Anchor()}; }
    /// A box with no gimmick and no clasp.
    bool IsPlain() const { return Gimmick == BoxGimmickType::None && Mate == kNone && !IsCraft; }
    /// Sand or a craft: it takes no cats, and is only ever moved out of the way.
    bool IsClutter() const { return IsCraft || Gimmick == BoxGimmickType::Sand; }
    /// Wears a layer or a cheese cover, which has to come off before it takes its own cats.
    bool IsWrapped() const { return Gimmick == BoxGimmickType::Layer || Gimmick == BoxGimmickType::Mice; }
    bool IsBarred(Direction side) const { return Gates >> static_cast<int>(side) & 1; }
    /// How many cats it takes before it changes or leaves.
    int Room() const { return IsWrapped() ? GimmickCount : Count; }
    ColorType WantedColor() const { return IsWrapped() ? GimmickColor : Color; }
    bool Takes(const Cat& cat) const;
    void LoseGimmick();
};

/// A lift or a tower.
struct Spawner {
    int Cell = kNone;
    Direction Facing = Direction::None; // none for a tower, which serves all four sides
    std::vector<ColorType> Queue{};     // the next cat out is the last

    bool IsTower() const { return Facing == Direction::None; }
    Bits Served() const { return IsTower() ? Neighbours(Bit(Cell)) : Bit(Cell + StepOf(Facing)); }
    bool HasCatFor(const Piece& piece) const { return !Queue.empty() && piece.Takes({.Color = Queue.back()}); }
};

/// What stands in the way until cats with the right tool have been collected: a rope (scissors), the landing blocks of
/// one colour (a rocket cat) or a scratcher (hands).
struct Barrier {
    CatGimmickType Tool = CatGimmickType::Scissors;
    Bits Cells = 0;
    ColorType Color = ColorType::White;
    int Count = 0; // the tools that it still takes
};

struct Barricade {
    int Post = kNone;
    Direction Facing = Direction::Top;
    int Length = 0;

    Bits Bar() const;
};

struct Puzzle {
    Bits Floor = 0; // without the cells of lifts and towers
    std::vector<Piece> Pieces{};
    std::vector<Cat> Cats{};
    std::vector<Spawner> Spawners{};
    std::vector<Barrier> Barriers{};
    std::vector<Barricade> Barricades{};
    std::array<Bits, kColorCount> Paths{};

    int PieceCount() const { return static_cast<int>(Pieces.size()); }
    int CatCount() const { return static_cast<int>(Cats.size()); }
    Bits PieceCells() const;
    Bits CatCells() const;
    /// Where the cats stand that this piece would take.
    Bits CatCellsFor(const Piece& piece) const;
    /// Barriers and barricades.
    Bits ObstacleCells() const;
    Bits PathCells() const;
    Bits EmptyCells() const { return Floor & ~(PieceCells() | CatCells() | ObstacleCells()); }
    /// Every cell of the stage, lifts and towers included.
    Bits AllCells() const;
    /// The shape that the walls enclose, wherever in the frame it lies.
    Bits Outline() const;
    /// The share of the cells on which something stands.
    float Fill() const;
    /// The cats that a box would take with its very first step, which makes for dull play.
    int CatsBesideTheirBoxes() const;
    /// The piece with whatever moves when it is dragged: its mate and its passenger.
    Footprint Convoy(int piece) const;
    /// Puts a convoy somewhere else, whatever the rules say.
    void Displace(int piece, int offset);
    bool IsWon() const;
};

} // namespace wf::stagegen
