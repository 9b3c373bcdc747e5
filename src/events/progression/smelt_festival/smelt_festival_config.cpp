/*
 * Reads the festival's numbers from JSON and looks them up by streak or by step. An index outside
 * a list gets a fallback instead of reading past its end.
 */
#include "events/progression/smelt_festival/smelt_festival_config.h"

#include "core/data/config.h"

#include <algorithm>

namespace wf {

static void from_json(const Json& json, SmeltFestivalStepReward& reward) {
    Config::Read(json, "Items", reward.Items);
}

static void from_json(const Json& json, SmeltFestivalConfigSO& config) {
    Config::Read(json, "StepCount", config.StepCount);
    Config::Read(json, "BaseXP", config.BaseXP);
    Config::Read(json, "StepRequirements", config.StepRequirements);
    Config::Read(json, "StreakMultipliers", config.StreakMultipliers);
    Config::Read(json, "StepRewards", config.StepRewards);
}

std::optional<SmeltFestivalConfigSO> SmeltFestivalConfigSO::Load() {
    return Config::Load<SmeltFestivalConfigSO>("SmeltFestivalConfig");
}

float SmeltFestivalConfigSO::GetStreakMultiplier(int streakCount) const {
    if (StreakMultipliers.empty())
        return 1;
    // The max comes before the conversion to size_t, where -1 would turn into a huge number and
    // earn the last multiplier. With the default list a streak of 9 reads the last entry, 100.
    return StreakMultipliers[std::clamp<size_t>(std::max(streakCount, 0), 0, StreakMultipliers.size() - 1)];
}

int SmeltFestivalConfigSO::GetRequiredXP(int step) const {
    return step >= 0 && step < static_cast<int>(StepRequirements.size()) ? StepRequirements[step] : BaseXP;
}

// The pointer leads into this config, so it must not outlive it or a change to StepRewards.
const std::vector<CollectorItem>* SmeltFestivalConfigSO::GetStepRewards(int step) const {
    return step >= 0 && step < static_cast<int>(StepRewards.size()) ? &StepRewards[step].Items : nullptr;
}

} // namespace wf
