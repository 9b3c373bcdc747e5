// The two flips of a stage record: left to right ("Mirror") and top to bottom ("Virror"), so that one designed stage
// gives three more. Every position, side and gate of the record turns with the board; colours, counts, box indexes and
// groups stay as they are. The board that results starts at column (or row) 0 again, whatever it started at before.
#pragma once

#include "core/stage/stage_data.h"

namespace wf::StageFlips {

/// Which way a flip turns the board.
enum class Axis { X, Y };

/// A stage without cells comes back unchanged.
StageData Flip(const StageData& stage, Axis axis);
inline StageData MirrorStage(const StageData& stage) {
    return Flip(stage, Axis::X);
}
inline StageData VirrorStage(const StageData& stage) {
    return Flip(stage, Axis::Y);
}

/// The sides of a gate mask, where bit n stands for Direction n. Higher bits are left alone.
int FlipDirectionMask(int mask, Axis axis);
Direction FlipDirection(Direction direction, Axis axis);

} // namespace wf::StageFlips
