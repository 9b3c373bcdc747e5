// Unfolds a sheet's includes, tables, loops, conditions, macros and generators (see docs/art.md), leaving plain SVG and
// <sprite> elements.
#pragma once

#include "bake/art/markup.h"

#include <filesystem>

namespace wf::bake {

inline constexpr std::string_view kSharedFolder = "shared";
inline constexpr std::string_view kPaletteFile = "shared/palette.svg";

// The sheet's top-level elements, after the palette's. Includes are found from `artFolder`.
std::vector<Element> ExpandSheet(const std::filesystem::path& sheet, const std::filesystem::path& artFolder);

} // namespace wf::bake
