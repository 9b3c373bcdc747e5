// The geometry of pieces on the grid ("nanno katachi" is Japanese for "what shape?"): what a shape is called, where a
// marker sits on it, and which tile each of its cells shows.
#pragma once

#include "board/board_fwd.h"
#include "core/stage/stage_enums.h"
#include "engine/base/math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wf {

/// One cell's tile: which of the fifteen, turned clockwise by so many quarters.
struct BoxViewData {
    int ViewIndex = 0;
    int Rotation = 0;

    bool operator==(const BoxViewData&) const = default;
};

/// A cell's world position is its grid position, so every anchor here is a world point. Of no cells it is the origin.
namespace NannoKatachi {

using Indexes = std::vector<Vec2i>;

Indexes GetIndexes(const std::vector<Cell*>& cells);
/// The key of the shape in the shape table, or "" when it is not there.
std::string GetKatachiKey(const Indexes& cells);
/// The width and height of the bounding box.
Vec2i GetExtent(const Indexes& cells);
/// The centre of the bounding box.
Vec2 GetCenter(const Indexes& cells);
/// Where an axis marker goes: along the fullest row or column.
Vec2 GetArrowPosition(const Indexes& cells, Orientation orientation);
/// Where a single marker goes: the centre if the piece is there, or else its most central cell.
Vec2 GetObjectPosition(const Indexes& cells);
/// The same, but clear of the count badge on the one shape ("r4") where the two would meet.
Vec2 GetDynamitePosition(const Indexes& cells);
/// Where the one or two butterflies of a box sit, from the centre of the box.
std::vector<Vec2> GetButterflyPositions(std::string_view katachiKey);
/// "{prefix}_Horizontal_02": the fishbone that shows the axis of a piece, short or long as the piece is.
std::string GetFishboneKey(std::string_view prefix, const Indexes& cells, Orientation orientation);

/// Which of a cell's eight neighbours belong to the piece: bit 0 is the right one, and so on clockwise. A corner counts
/// only between two sides that do.
uint8_t GetDirectionInfo(Vec2i cell, const Indexes& cells);
BoxViewData GetViewData(uint8_t neighbours);
/// The tile of each cell, in the cells' order.
std::vector<BoxViewData> GetViewData(const Indexes& cells);

/// Whether the values make one unbroken run ("renzoku"), in whatever order.
bool IsRenzoku(std::vector<int> values);
/// None unless the two differ and share a row or a column.
Direction GetDirection(Vec2i from, Vec2i to);
bool IsAdjacent(Vec2i a, Vec2i b);
bool IsAdjacentTo(const Box& a, const Box& b);

} // namespace NannoKatachi
} // namespace wf
