// Start-up workflows: the steps that bring the game's services up behind the splash, one after another.
#pragma once

#include "engine/routine/task.h"

#include <string>

namespace wf {

/// Threw comes first because that is what a routine answers when an exception has cut it short.
enum class FlowResult { Threw, Failed, Succeeded };

struct ProjectWorkflow {
    static constexpr uint8_t kLast = 255;

    std::string name;
    /// Lower orders run first; equal ones, in the order in which they are listed.
    std::optional<uint8_t> order;
    std::function<Task<FlowResult>()> FlowAsync;
};

/// Runs the workflows in their order, a frame apart, up to the first that does not succeed. True when all did.
Task<bool> ExecuteWorkflows(std::vector<ProjectWorkflow> workflows);

} // namespace wf
