// A solution in outline: which box takes which cats, in what order, and where it is left. The routes are worked out
// afresh each time it is followed, so a plan outlives changes to its puzzle, and says whether they spoiled it.
#pragma once

#include <optional>

#include "stagegen/model/playthrough.h"

namespace wf::stagegen {

struct Goal {
    int Piece = kNone;
    std::vector<int> Cats{};
    int Spawner = kNone;
    size_t QueueLeft = 0; // in that lift or tower, once the piece has been served
    int Park = kNone;     // the anchor to end on; none for anywhere
};

using Plan = std::vector<Goal>;

/// After false the playthrough is of no further use.
bool Pursue(Playthrough& play, const Goal& goal);
/// The game, if the plan wins it.
std::optional<Playthrough> Follow(const Puzzle& start, const Plan& plan);
/// Drops every parking that the win can do without.
void Streamline(const Puzzle& start, Plan& plan);

} // namespace wf::stagegen
