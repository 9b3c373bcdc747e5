// The shapes that a box can have ("katachi" is Japanese for shape). The table is assets/data/BoxKatachiData.json; a
// shape's key names its sprites. Whatever a rocket leaves of a shape in the table is in the table again.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/json_fwd.h"
#include "engine/base/math.h"

namespace wf {

struct BoxKatachiData {
    std::string Key;
    int Width = 0;
    int Height = 0;
    std::vector<Vec2i> Parts; // relative to the shape's lowest x and lowest y
};

/// Reads one record of the table; throws a std::exception when it is malformed.
void from_json(const Json& json, BoxKatachiData& shape);

/// The shape that these cells make wherever they lie, or null. A turned or mirrored shape is another record.
const BoxKatachiData* FindKatachi(std::span<const BoxKatachiData> table, std::span<const Vec2i> cells);

} // namespace wf
