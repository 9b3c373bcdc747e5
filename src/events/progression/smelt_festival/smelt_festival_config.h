// The numbers of the smelt festival: assets/config/SmeltFestivalConfig.json.
#pragma once

#include "core/enums/reward_enums.h"

#include <optional>
#include <vector>

namespace wf {

struct SmeltFestivalStepReward {
    std::vector<CollectorItem> Items;
};

struct SmeltFestivalConfigSO {
    /// Nothing when the file is missing.
    static std::optional<SmeltFestivalConfigSO> Load();

    int StepCount = 25;
    /// The points of one clear before the streak multiplies them.
    int BaseXP = 1;
    std::vector<int> StepRequirements = std::vector<int>(25, 0);
    /// By the number of clears in a row before this one; the last holds for every longer streak.
    std::vector<float> StreakMultipliers{1, 1, 5, 10, 25, 100};
    std::vector<SmeltFestivalStepReward> StepRewards;

    float GetStreakMultiplier(int streakCount) const;
    /// What completes the step; BaseXP for a step beyond the list.
    int GetRequiredXP(int step) const;
    /// Null beyond the list.
    const std::vector<CollectorItem>* GetStepRewards(int step) const;
};

} // namespace wf
