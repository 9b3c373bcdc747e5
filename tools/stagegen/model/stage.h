// A finished stage: the puzzle, its solution, and how long a person is given for it.
#pragma once

#include "stagegen/model/playthrough.h"

namespace wf::stagegen {

inline constexpr int kStageCount = 2400;

struct Stage {
    int Number = 0;
    wf::Difficulty Difficulty = wf::Difficulty::Normal;
    int TimeLimit = 0;
    Puzzle Start{};
    std::vector<Drag> Solution{};
};

/// How long the driver takes over it.
float ScriptSeconds(const Effort& effort);
/// What a person is allowed for it, with time to look the board over and to think before each drag.
int SecondsAllowed(const Effort& effort, Difficulty difficulty);

/// Sets the clocks of the stage and of its angry cats by the way it was won.
Stage MakeStage(int number, Difficulty difficulty, Puzzle start, const Playthrough& win);

} // namespace wf::stagegen
