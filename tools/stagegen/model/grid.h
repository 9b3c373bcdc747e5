// Sets of cells as bits. A board is at most 9 by 11; each row has a tenth cell that is never floor, so that a set
// shifted sideways cannot wrap round to the next row. A piece's "anchor" is its lowest cell.
#pragma once

#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/stage/stage_enums.h"
#include "engine/base/math.h"

namespace wf::stagegen {

using Bits = unsigned __int128;

inline constexpr int kMaxWidth = 9;
inline constexpr int kMaxHeight = 11;
inline constexpr int kStride = kMaxWidth + 1;
inline constexpr int kCellCount = kStride * kMaxHeight;
inline constexpr int kNone = -1; // no cell, piece or cat

constexpr int CellAt(int x, int y) {
    return y * kStride + x;
}

inline Vec2i PositionOf(int cell) {
    return {cell % kStride, cell / kStride};
}

constexpr Bits Bit(int cell) {
    return Bits{1} << cell;
}

constexpr bool Has(Bits cells, int cell) {
    return cell >= 0 && (cells & Bit(cell));
}

constexpr int Size(Bits cells) {
    return std::popcount(static_cast<uint64_t>(cells)) + std::popcount(static_cast<uint64_t>(cells >> 64));
}

constexpr int Lowest(Bits cells) {
    const auto low = static_cast<uint64_t>(cells);
    return low ? std::countr_zero(low) : 64 + std::countr_zero(static_cast<uint64_t>(cells >> 64));
}

constexpr Bits Shift(Bits cells, int offset) {
    return offset >= 0 ? cells << offset : cells >> -offset;
}

constexpr Bits Rectangle(int x, int y, int width, int height) {
    Bits cells = 0;
    for (int row = y; row < y + height; ++row)
        cells |= (Bit(width) - 1) << CellAt(x, row);
    return cells;
}

inline constexpr Bits kFrame = Rectangle(0, 0, kMaxWidth, kMaxHeight);

constexpr int StepOf(Direction direction) {
    constexpr int kSteps[] = {kStride, 1, -kStride, -1};
    return kSteps[static_cast<int>(direction)];
}

constexpr Direction Opposite(Direction direction) {
    return static_cast<Direction>((static_cast<int>(direction) + 2) % 4);
}

constexpr Orientation AxisOf(Direction direction) {
    return static_cast<Orientation>(static_cast<int>(direction) % 2);
}

/// The cells one step from any of these: along one axis, or along both for None.
constexpr Bits Neighbours(Bits cells, Orientation axis = Orientation::None) {
    const Bits across = axis == Orientation::Vertical ? 0 : cells << 1 | cells >> 1;
    const Bits along = axis == Orientation::Horizontal ? 0 : cells << kStride | cells >> kStride;
    return (across | along) & kFrame;
}

/// The seed, and whatever of `within` can be walked to from it.
constexpr Bits Flood(Bits seed, Bits within, Orientation axis = Orientation::None) {
    for (Bits edge = seed; edge; seed |= edge)
        edge = Neighbours(edge, axis) & within & ~seed;
    return seed;
}

/// For `for (int cell : Each(cells))`, lowest first.
struct Each {
    Bits Rest;

    Each begin() const { return *this; }
    Each end() const { return {0}; }
    int operator*() const { return Lowest(Rest); }
    void operator++() { Rest &= Rest - 1; }
    bool operator==(const Each&) const = default;
};

/// Cells that move with an anchor: a piece, or something fixed to it.
struct Footprint {
    Bits Cells;
    int Anchor;

    /// The anchors at which it lies wholly within these cells.
    Bits Inside(Bits area) const;
    /// The anchors at which it covers any of these cells.
    Bits Touching(Bits area) const;
    /// All that it covers from these anchors.
    Bits Swept(Bits anchors) const;
    Bits At(int anchor) const { return Shift(Cells, anchor - Anchor); }
};

struct Bounds {
    Vec2i Min;
    Vec2i Size;
};

Bounds BoundsOf(Bits cells);
/// Moved to the lower left corner of the frame.
Bits Normalized(Bits cells);
/// Flipped left to right within the first `width` columns.
Bits Mirrored(Bits cells, int width);
/// Flipped top to bottom within the first `height` rows.
Bits Upended(Bits cells, int height);
/// The side of a cell on which the first of its neighbours among `cells` lies, or None.
Direction SideTowards(int cell, Bits cells);
std::vector<Vec2i> PositionsOf(Bits cells);
/// Throws for a position outside the frame.
int CellAt(Vec2i position);
Bits CellsAt(const std::vector<Vec2i>& positions);

} // namespace wf::stagegen
