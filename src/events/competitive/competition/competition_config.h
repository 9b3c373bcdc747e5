// The streak race's rules in figures. They are fixed in the build: nothing reads them from a file.
#pragma once

#include <cstdint>
#include <map>

namespace wf {

struct CompetitionConfig {
    /// How many opponents are still in after the player reaches a step.
    struct CompetitionStepRange {
        int Step = 0;
        int Min = 0;
        int Max = 0;

        bool IsValid() const { return Min > 0 && Max >= Min; }
    };

    /// The step whose clear wins the race.
    uint8_t MaxStep = 7;
    /// Minutes after a failed run before a new race can be entered.
    int RetryCooldown = 30;
    /// Minutes of a race cycle, counted from the race's start.
    int Cycle = 1440;
    /// The player and the opponents.
    uint8_t MaxPlayerCount = 100;
    /// The prize that the survivors share, in coins.
    int Reward = 10000;
    int DoubleReward = 20000;
    std::map<int, CompetitionStepRange> Steps;

    /// The race as the game runs it.
    static CompetitionConfig Standard();

    /// How many of `survivedCount` opponents are left after `step`: never more, so a step only knocks out.
    int GetNisenoCount(int step, int survivedCount) const;
};

} // namespace wf
