// Builds one candidate for a stage, backwards: at each turn it tries a few dozen ways of undoing a move, and keeps the
// one that makes the puzzle deepest while leaving room for more.
#pragma once

#include "stagegen/generate/curriculum.h"
#include "stagegen/generate/plan.h"
#include "stagegen/generate/shapes.h"

namespace wf::stagegen {

struct Candidate {
    Puzzle Start{};
    stagegen::Plan Plan{};
};

/// With those of the recipe's features that shape a solution; the others are the decorator's. Nothing when it has
/// painted itself into a corner.
std::optional<Candidate> Build(Random& random, const Recipe& recipe, const Shapes& shapes);

} // namespace wf::stagegen
