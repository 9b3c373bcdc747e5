// The monkey's plan: episodes from saves at several stages, each in a process of its own, since the game keeps static
// state. Whatever kills a process, a crash or a sanitizer's report, is told by the parent.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wf {

struct Plan {
    uint64_t seed = 1;
    /// Of game time, in all and in each episode; the last may be shorter.
    double seconds = 600;
    double episodeSeconds = 600;
    /// Processes at once.
    int jobs = 1;
    /// To start from; when empty, a spread from the first stage to the last.
    std::vector<int> stages;
    /// Set in every episode's save after what the plan sets there, as the driver's `--set`.
    std::vector<std::string> sets;
    /// Keeps each episode's commands, log and report. When empty, a temporary folder kept only if something was found.
    std::string out;
};

/// Plays the episodes and prints what each found, and the whole. True when nothing was.
bool RunPlan(const Plan& plan);

} // namespace wf
