// Many stages on one page, as diagrams, for looking them over.
#pragma once

#include <string>

#include "stagegen/model/stage.h"

namespace wf::stagegen {

/// An SVG document. Cats are discs and boxes are tiles; a gimmick is the first letters of its name, and its count.
std::string DrawContactSheet(std::span<const Stage> stages);

} // namespace wf::stagegen
