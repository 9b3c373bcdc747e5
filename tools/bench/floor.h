// The floor: the least that any game on this machine pays. A bare SDL window with a GL ES 2 context, the game's
// size, that draws 900 sprites of a board cell's size in one batch each frame. Its figures are what the game's are
// held against.
#pragma once

namespace wf::bench {

/// Runs in a process of its own, started at `spawned` (Now()), and reports its figures. Then it waits for events
/// for `idleSeconds`, as a window without the focus does, and reports what that took of the processor.
int RunFloor(double spawned, int frames, double idleSeconds);

} // namespace wf::bench
