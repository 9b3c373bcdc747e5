/*
 * Draws a random carving, takes it out of the full rectangle, and starts over until the floor left
 * is large, connected, free of pinches and mostly two cells wide. Carver picks one motif and
 * sometimes adds a smaller cut; the motifs mostly describe one side or corner and let mirroring
 * make the rest. They promise nothing about the floor that remains, so the tests in DrawOutline
 * decide what is a board, and its loop has no limit of tries.
 */
#include "stagegen/generate/outline.h"

#include "stagegen/generate/dice.h"

namespace wf::stagegen {
namespace {

constexpr float kLeastFloorShare = 0.7f;

/// Each motif returns the cells that it takes out of the rectangle.
class Carver {
public:
    Carver(Random& random, Vec2i size) : _random(random), _width(size.x), _height(size.y) {}

    Bits Carve() {
        // A motif listed twice fills two of the fifteen slots, so Corners has two chances to
        // Heart's one.
        static constexpr Bits (Carver::*kMotifs[])() = {
            &Carver::Corners, &Carver::Corners, &Carver::Notches,  &Carver::Notches, &Carver::Islands,
            &Carver::Islands, &Carver::Rooms,   &Carver::Rooms,    &Carver::Aisles,  &Carver::CatHead,
            &Carver::Heart,   &Carver::House,   &Carver::Pinwheel, &Carver::Tee,     &Carver::Hourglass,
        };
        const auto motif = _random.Pick(kMotifs);
        const Bits cut = (this->*motif)();
        if (motif == &Carver::CatHead || motif == &Carver::Heart || _random.Chance(0.55f))
            return cut;
        return cut | (_random.Chance(0.6f) ? FourWays(Stairs(1)) : Islands());
    }

private:
    int Roll(int min, int max) { return stagegen::Roll(_random, min, max); }
    Bits BothSides(Bits cells) const { return cells | Mirrored(cells, _width); }
    Bits AtTop(Bits cells) const { return Upended(cells, _height); }
    Bits FourWays(Bits cells) const { return BothSides(cells | AtTop(cells)); }
    Bits HalfTurned(Bits cells) const { return cells | Mirrored(AtTop(cells), _width); }
    /// Rows across the middle of the board that leave a margin on either side.
    Bits Centred(int margin, int y, int height) const { return Rectangle(margin, y, _width - 2 * margin, height); }
    /// A margin that leaves one to four cells between.
    int WideMargin() { return std::max(2, (_width - 1) / 2 - Roll(0, 1)); }

    /// A triangle in the lower left corner.
    static Bits Stairs(int steps) {
        Bits cells = 0;
        for (int y = 0; y < steps; ++y)
            cells |= Rectangle(0, y, steps - y, 1);
        return cells;
    }

    Bits Corner() {
        if (_random.Chance(0.5f))
            return Stairs(Roll(1, _width >= 8 ? 3 : 2));
        // Rolled in a statement of its own: with both rolls among the arguments, their order would
        // be up to the compiler, and one seed could give different boards.
        const int width = Roll(1, 2);
        return Rectangle(0, 0, width, Roll(1, 2));
    }

    Bits Corners() {
        const Bits lower = Corner();
        return _random.Chance(0.6f) ? FourWays(lower) : BothSides(lower | AtTop(Corner()));
    }

    Bits Notches() {
        const int margin = WideMargin();
        const Bits end = Centred(margin, 0, Roll(1, 2));
        // Taking 2 * y off the height centres the notch: a height of 8 gives y 3 or 2, and a notch
        // 2 or 4 cells tall.
        const int y = (_height - 1) / 2 - Roll(0, 1);
        const Bits sides = BothSides(Rectangle(0, y, Roll(1, _width >= 7 ? 2 : 1), _height - 2 * y));
        const Bits choices[] = {end, AtTop(end), end | AtTop(end), sides, sides | end | AtTop(end), sides | AtTop(end)};
        return _random.Pick(choices);
    }

    Bits Islands() {
        // Starting at 2 keeps two columns free beside the edge. In a width of 7, x = 3 is the
        // middle column and mirrors onto itself; in 8 it meets its image at 4, and the island is
        // two wide. Both rolls need sides of at least 5.
        const int x = Roll(2, (_width - 1) / 2);
        const int y = Roll(2, (_height - 1) / 2);
        const Bits island = Rectangle(x, y, 1, Roll(1, 2));
        const Bits choices[] = {FourWays(island), BothSides(island), BothSides(AtTop(island)), HalfTurned(island)};
        return _random.Pick(choices);
    }

    /// A wall across the board, with a door in the middle or one at either end.
    Bits Rooms() {
        // Leaves at least three rows on each side of the wall, and needs a height of 7 or more.
        const int y = Roll(3, _height - 4);
        // Halves of (width - 2) / 2 leave a door of two cells in an even width and three in an odd
        // one; the other wall leaves two cells at each end.
        const Bits wall = _random.Chance(0.6f) ? BothSides(Rectangle(0, y, (_width - 2) / 2, 1)) : Centred(2, y, 1);
        const bool hasThreeRooms = y == 3 && _height == kMaxHeight;
        return hasThreeRooms ? wall | AtTop(wall) : wall;
    }

    /// Two rooms side by side.
    Bits Aisles() {
        const Bits spur = Centred((_width - 1) / 2, 0, (_height - 2) / 2);
        return spur | AtTop(spur);
    }

    Bits CatHead() {
        const Bits betweenEars = _width >= 7 ? Centred(1, 0, 1) | Centred(Roll(2, 3), 1, 1) : Centred(Roll(1, 2), 0, 1);
        const bool hasEyes = _width >= 7 && _height >= 8 && _random.Chance(0.5f);
        const Bits eyes = hasEyes ? BothSides(Bit(CellAt(2, _height - 5))) : 0;
        return AtTop(betweenEars) | eyes | BothSides(Stairs(Roll(1, 2)));
    }

    Bits Heart() {
        const Bits cleft = Centred((_width - 1) / 2, 0, _width >= 8 ? Roll(1, 2) : 1);
        return BothSides(Stairs((_width - 1) / 2) | AtTop(Stairs(1))) | AtTop(cleft);
    }

    Bits House() {
        const Bits door = _random.Chance(0.5f) ? Centred((_width - 1) / 2, 0, 2) : 0;
        return BothSides(AtTop(Stairs((_width - 2) / 2))) | door;
    }

    Bits Pinwheel() {
        const int width = Roll(2, 3);
        const Bits step = Rectangle(0, 0, width, Roll(1, 3));
        const Bits choices[] = {step, Stairs(3), Rectangle(0, 2 + _height / 10, _width / 2, 1)};
        const Bits cut = HalfTurned(_random.Pick(choices));
        // A half turn keeps the direction of the spin, so the mirror image is a different board.
        return _random.Chance(0.5f) ? cut : Mirrored(cut, _width);
    }

    Bits Tee() {
        const int width = Roll(1, 2);
        const Bits shoulders = BothSides(Rectangle(0, 0, width, Roll(2, _height / 2)));
        return _random.Chance(0.5f) ? shoulders : AtTop(shoulders);
    }

    Bits Hourglass() {
        const int waist = (_height - 1) / 2;
        // In a height of 8, each side loses 1, 2, 2 and 1 cells in rows 2 to 5.
        return FourWays(Rectangle(0, waist - 1, 1, 2) | Rectangle(0, waist, 2, 1));
    }

    Random& _random;
    int _width;
    int _height;
};

/// Two floor cells that touch only at a corner look like a passage, and are none.
bool HasPinch(Bits floor) {
    // The shifts line up each cell with its neighbours to the right, above and across, so one
    // expression tests the two by two squares all at once.
    const Bits right = floor >> 1;
    const Bits above = floor >> kStride;
    const Bits diagonal = floor >> (kStride + 1);
    return (floor & diagonal & ~right & ~above) | (~floor & ~diagonal & right & above);
}

/// Most boxes need a way two cells wide, so little of the floor may be narrower.
bool IsRoomy(Bits floor) {
    const Footprint square{Rectangle(0, 0, 2, 2), 0};
    const Bits places = square.Inside(floor);
    // The square spreads from its lowest place only, so a second wide part behind a one-cell door
    // counts as narrow too. Up to four narrow cells are let through.
    return Size(floor & ~square.Swept(Flood(Bit(Lowest(places)), places))) <= 4;
}

} // namespace

Bits DrawOutline(Random& random, Vec2i size) {
    for (;;) {
        const Bits floor = Rectangle(0, 0, size.x, size.y) & ~Carver(random, size).Carve();
        // Comparing the bounds rejects a carving that took away a whole edge row or column and
        // left a smaller board than was asked for.
        if (static_cast<float>(Size(floor)) >= kLeastFloorShare * static_cast<float>(size.x * size.y) &&
            BoundsOf(floor).Size == size && Flood(Bit(Lowest(floor)), floor) == floor && !HasPinch(floor) &&
            IsRoomy(floor))
            return floor;
    }
}

} // namespace wf::stagegen
