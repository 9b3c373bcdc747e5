// How deep a puzzle is, in rounds of "every box takes the cats that it can reach while the others stand still".
// Gimmicks are set aside, but for those that say which cats are whose: layers, butterflies, mice, lifts and towers.
#pragma once

#include "stagegen/model/puzzle.h"

namespace wf::stagegen {

struct Depth {
    int Rounds = 0;
    /// How often no box could reach a cat: a piece has to be moved out of the way, or the wrong box took a cat.
    int Jams = 0;
    /// The round in which the average cat is taken.
    float Lateness = 0;
};

/// Where two boxes reach the same cat, the earlier one gets it.
Depth PlayRounds(Puzzle puzzle);
/// The shallower outcome of letting the earlier or the later box choose first, so that no depth is owed to bad luck.
Depth MeasureDepth(const Puzzle& puzzle);

/// The rounds that a stage of this difficulty should need, unless it jams.
constexpr int RoundsDue(Difficulty difficulty) {
    return difficulty == Difficulty::Normal ? 3 : difficulty == Difficulty::Hard ? 5 : 6;
}

} // namespace wf::stagegen
