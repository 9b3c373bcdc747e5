// The game, measured in its own process: the real window and its loop, the real renderer, and the pointer through
// the window's events, as a player's would come. It reports each figure as it goes.
#pragma once

#include <cstdint>

namespace wf::bench {

struct GameRunDef {
    /// When the process was started, by Now().
    double spawned = 0;
    uint64_t seed = 1;
    /// The stage with the most pieces.
    int fullestStage = 1;
    /// Fewer frames and stages: enough to see that it works, not to trust the figures.
    bool quick = false;
    /// Only what the first openings of the lobby and of the panels need, and only their figures.
    bool onlyOpenings = false;
    /// Only the start and the drags, over the fullest stage and across the lobby.
    bool onlyDrags = false;
    /// Only the start, up to a board that takes input.
    bool onlyStart = false;
};

int RunGame(const GameRunDef& def);

/// The fullest stage's drags alone, on the driver's steady clock of 1/60 s a frame, each frame's drawing prepared as
/// the window prepares it and none drawn: the same instructions on every run, for counting them (docs/benchmark.md).
int CountDrags(const GameRunDef& def);

} // namespace wf::bench
