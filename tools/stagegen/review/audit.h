// What the game and its editor demand of a stage, checked on paper.
#pragma once

#include <string>

#include "stagegen/generate/shapes.h"
#include "stagegen/model/stage.h"

namespace wf::stagegen {

/// A line for each thing that is wrong with it; none for a sound stage.
std::vector<std::string> Audit(const Stage& stage, const Shapes& shapes);

} // namespace wf::stagegen
