// The game's five start-up workflows. A service that fails, or keeps silent, costs a bounded wait and a line in the
// log, and the game starts without it.
#pragma once

#include "app/startup/project_workflow.h"

namespace wf {

std::vector<ProjectWorkflow> GameWorkflows();

} // namespace wf
