// Turns a recipe into a stage: builds many candidates and keeps the best.
#pragma once

#include "stagegen/generate/curriculum.h"
#include "stagegen/generate/shapes.h"

namespace wf::stagegen {

/// Throws when no candidate could be won with all the recipe's features.
Stage Generate(Random random, const Recipe& recipe, const Shapes& shapes);

} // namespace wf::stagegen
