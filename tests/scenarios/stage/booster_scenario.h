// The fixture of the boosters' tests: a small stage of its own, played as a stage late enough for every booster.
#pragma once

#include "core/enums/reward_enums.h"
#include "scenarios/gimmicks/gimmick_scenario.h"

namespace wf {

class BoosterScenario : public GimmickScenario {
protected:
    /// Every booster is offered from here.
    static constexpr int kLateStage = 30;
    /// Longer than any booster's effect, and its hold on the pointer.
    static constexpr double kEffectSeconds = 2.5;

    /// Plays it with so many of the booster, and starts play with a touch on the cell.
    void PlayWith(StageData stage, ItemType type, int count, Vec2 firstTouch);
    /// The same, short of the first touch: the bar waits for the first move.
    void PlayUntouched(StageData stage, ItemType type, int count);
    /// Arms the booster and taps the board there; then waits for the effect to be over.
    void Use(ItemType type, Vec2 target);
    int CountOf(ItemType type);
};

} // namespace wf
