// Finds a way to win a small puzzle that came without one: the stages laid out by hand.
#pragma once

#include <optional>

#include "stagegen/model/playthrough.h"

namespace wf::stagegen {

/// Nothing when there is no way, or none within the search's patience.
std::optional<Playthrough> Solve(const Puzzle& start);

} // namespace wf::stagegen
