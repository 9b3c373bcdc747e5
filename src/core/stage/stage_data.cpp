#include "core/stage/stage_data.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

namespace wf {
namespace {

/// Far beyond any stage, yet small enough that no sum of cell positions overflows and every world position is exact.
constexpr int kMaxStageCoordinate = 1000;
constexpr int kMaxBoardSide = 100;
/// A box's index is also its drawing order, which its masks take one from.
constexpr int kMaxBoxIndex = 1'000'000;

bool IsNearTheOrigin(Vec2i index) {
    return std::max(index.x, index.y) <= kMaxStageCoordinate && std::min(index.x, index.y) >= -kMaxStageCoordinate;
}

} // namespace

std::optional<std::string> FindBuildFault(const StageData& stage) {
    std::set<std::pair<int, int>> floor;
    Vec2i low(kMaxStageCoordinate);
    Vec2i high(-kMaxStageCoordinate);
    for (const CellData& cell : stage.Cells) {
        if (cell.IsWallMarker())
            continue;
        if (!IsNearTheOrigin(cell.Index))
            return fmt::format("cell ({}, {}) lies too far out", cell.Index.x, cell.Index.y);
        if (!floor.emplace(cell.Index.x, cell.Index.y).second)
            return fmt::format("cell ({}, {}) is listed twice", cell.Index.x, cell.Index.y);
        low = glm::min(low, cell.Index);
        high = glm::max(high, cell.Index);
    }
    if (floor.empty())
        return "the stage has no cells";
    if (std::max(high.x - low.x, high.y - low.y) >= kMaxBoardSide)
        return fmt::format("the board is more than {} cells across", kMaxBoardSide);

    const auto isFloor = [&](Vec2i index) { return floor.contains({index.x, index.y}); };
    for (const BoxData& box : stage.Boxes) {
        if (std::ranges::none_of(box.Cells, isFloor))
            return fmt::format("box {} has no cells", box.Index);
        if (box.Count < 1)
            return fmt::format("box {} has a count of {}", box.Index, box.Count);
        if (box.Index < -kMaxBoxIndex || box.Index > kMaxBoxIndex)
            return fmt::format("box {} has an index out of range", box.Index);
    }
    // Their views are made strand by strand and cell by cell.
    for (const RopeData& rope : stage.Ropes) {
        if (rope.Count > RopeData::kMostStrands)
            return fmt::format("a rope has {} strands", rope.Count);
    }
    for (const BarricadeData& barricade : stage.Barricades) {
        if (barricade.Count > BarricadeData::kLongestBar)
            return fmt::format("a barricade is {} cells long", barricade.Count);
    }
    return std::nullopt;
}

} // namespace wf
