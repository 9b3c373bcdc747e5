// The generators behind the board's art. `cells` is a picture such as "#./##"; `inset` is "sides top bottom" in pixels.
// assets/art/shared/pieces.svg wraps them in macros.
#pragma once

#include "bake/art/markup.h"

namespace wf::bake {

// The table `shapes` (Key, cells, w, h) from the game's shape table, whose path `from` is relative to the sheet.
std::string GenerateShapeTable(const Element& call);
// One path round `cells` (of side `cell`), moved by `inset` and rounded by `radius`.
std::string GenerateOutline(const Element& call);
// The table `edges` of that outline: side (N, E, S, W), its ends x1 y1 x2 y2 from the top left, and the path `fold` of
// its flap.
std::string GenerateEdgeTable(const Element& call);
// The table `cells`: each cell's corner x y, and `low` (1 where no cell is below it).
std::string GenerateCellTable(const Element& call);

} // namespace wf::bake
