/*
 * Reads shape records and matches a set of cells to one of them, by moving the cells' lowest x and
 * y to the origin. Cells (4, 2) and (5, 2) match the parts (0, 0) and (1, 0).
 */
#include "core/stage/box_katachi_data.h"

#include <algorithm>

#include "engine/base/json.h"

namespace wf {

void from_json(const Json& json, BoxKatachiData& shape) {
    shape = {json.at("Key"), json.at("Width"), json.at("Height"), {}};
    for (const Json& part : json.at("Parts"))
        shape.Parts.push_back({part.at("X").get<int>(), part.at("Y").get<int>()});
}

const BoxKatachiData* FindKatachi(std::span<const BoxKatachiData> table, std::span<const Vec2i> cells) {
    if (cells.empty())
        return nullptr;
    Vec2i origin = cells.front();
    for (Vec2i cell : cells)
        origin = {std::min(origin.x, cell.x), std::min(origin.y, cell.y)};

    // Asking for exactly one match refuses a set that lists a cell twice.
    const auto isAtOrigin = [&](Vec2i part) { return std::ranges::count(cells, part + origin) == 1; };
    const auto shape = std::ranges::find_if(table, [&](const BoxKatachiData& candidate) {
        return candidate.Parts.size() == cells.size() && std::ranges::all_of(candidate.Parts, isAtOrigin);
    });
    // Points into the table, so it is valid only while the table's records stay in place.
    return shape == table.end() ? nullptr : &*shape;
}

} // namespace wf
