#include "core/stage/stage_data.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

namespace wf {

std::optional<std::string> FindBuildFault(const StageData& stage) {
    std::set<std::pair<int, int>> floor;
    for (const CellData& cell : stage.Cells) {
        if (!cell.IsWallMarker() && !floor.emplace(cell.Index.x, cell.Index.y).second) {
            return fmt::format("cell ({}, {}) is listed twice", cell.Index.x, cell.Index.y);
        }
    }
    if (floor.empty())
        return "the stage has no cells";

    const auto isFloor = [&](Vec2i index) { return floor.contains({index.x, index.y}); };
    for (const BoxData& box : stage.Boxes) {
        if (std::ranges::none_of(box.Cells, isFloor))
            return fmt::format("box {} has no cells", box.Index);
        if (box.Count < 1)
            return fmt::format("box {} has a count of {}", box.Index, box.Count);
    }
    return std::nullopt;
}

} // namespace wf
