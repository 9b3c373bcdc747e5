/*
 * Builds the race's standard table of steps and draws from it how many opponents survive a step.
 */
#include "events/competitive/competition/competition_config.h"

#include "engine/base/random.h"

#include <algorithm>

namespace wf {

CompetitionConfig CompetitionConfig::Standard() {
    CompetitionConfig config;
    for (const CompetitionStepRange range :
         {CompetitionStepRange{1, 85, 95}, CompetitionStepRange{2, 68, 78}, CompetitionStepRange{3, 58, 68},
          CompetitionStepRange{4, 40, 50}, CompetitionStepRange{5, 32, 42}, CompetitionStepRange{6, 25, 32},
          CompetitionStepRange{7, 12, 21}})
        config.Steps.emplace(range.Step, range);
    return config;
}

int CompetitionConfig::GetNisenoCount(int step, int survivedCount) const {
    const auto found = Steps.find(step);
    // A step without a valid range knocks nobody out.
    if (found == Steps.end() || !found->second.IsValid())
        return survivedCount;
    // Both ends are capped at the survivors: step 2 with 70 left draws from 68 to 70, and with 60
    // left gives 60.
    const int low = std::min(found->second.Min, survivedCount);
    const int high = std::min(found->second.Max, survivedCount);
    return Random::Game().Range(low, high + 1);
}

} // namespace wf
