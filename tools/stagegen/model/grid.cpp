/*
 * Does the geometry of cell sets: where a shape fits, touches or sweeps, and how sets are framed,
 * flipped and turned into positions. The Footprint methods handle all anchors at once by shifting
 * whole sets, with one shift for each cell of the shape.
 */
#include "stagegen/model/grid.h"

#include <stdexcept>

namespace wf::stagegen {

// An anchor survives if every cell of the shape lands in the area. For cells 0 and 1 with anchor 0
// and the area {3, 4, 5}, the shifts give {3, 4, 5} and {2, 3, 4}, which leaves anchors 3 and 4.
Bits Footprint::Inside(Bits area) const {
    Bits anchors = kFrame;
    for (int cell : Each(Cells))
        anchors &= Shift(area, Anchor - cell);
    return anchors;
}

Bits Footprint::Touching(Bits area) const {
    Bits anchors = 0;
    for (int cell : Each(Cells))
        anchors |= Shift(area, Anchor - cell);
    return anchors;
}

Bits Footprint::Swept(Bits anchors) const {
    Bits area = 0;
    for (int cell : Each(Cells))
        area |= Shift(anchors, cell - Anchor);
    return area;
}

Bounds BoundsOf(Bits cells) {
    Vec2i min{kMaxWidth, kMaxHeight};
    Vec2i max{0, 0};
    for (int cell : Each(cells)) {
        min = glm::min(min, PositionOf(cell));
        max = glm::max(max, PositionOf(cell));
    }
    return {min, max - min + 1};
}

Bits Normalized(Bits cells) {
    // An empty set throws here, since its Min stays at (9, 11), outside the frame.
    return cells >> CellAt(BoundsOf(cells).Min);
}

Bits Mirrored(Bits cells, int width) {
    Bits flipped = 0;
    for (Vec2i position : PositionsOf(cells))
        flipped |= Bit(CellAt(width - 1 - position.x, position.y));
    return flipped;
}

Bits Upended(Bits cells, int height) {
    Bits flipped = 0;
    for (Vec2i position : PositionsOf(cells))
        flipped |= Bit(CellAt(position.x, height - 1 - position.y));
    return flipped;
}

Direction SideTowards(int cell, Bits cells) {
    for (Direction side : kDirections) {
        if (Has(cells, cell + StepOf(side)))
            return side;
    }
    return Direction::None;
}

std::vector<Vec2i> PositionsOf(Bits cells) {
    std::vector<Vec2i> positions;
    for (int cell : Each(cells))
        positions.push_back(PositionOf(cell));
    return positions;
}

int CellAt(Vec2i position) {
    if (position.x < 0 || position.x >= kMaxWidth || position.y < 0 || position.y >= kMaxHeight)
        throw std::runtime_error(fmt::format("({}, {}) lies outside the largest board", position.x, position.y));
    return CellAt(position.x, position.y);
}

Bits CellsAt(const std::vector<Vec2i>& positions) {
    Bits cells = 0;
    for (Vec2i position : positions)
        cells |= Bit(CellAt(position));
    return cells;
}

} // namespace wf::stagegen
