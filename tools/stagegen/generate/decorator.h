// Hangs gimmicks on a puzzle that already has a plan: locks, ice, fuses and the like, which take up no room. Each is
// made as binding as the plan can bear, and is kept only if the plan still wins.
#pragma once

#include "stagegen/generate/builder.h"

namespace wf::stagegen {

/// Adds what it can of the recipe's features. `win` is the candidate's plan played out, before and after.
void Decorate(Random& random, const Recipe& recipe, Candidate& candidate, Playthrough& win);

} // namespace wf::stagegen
