// The folder of shipped stages: a Stage<N>.json for each, and solutions.txt with a line of driver commands for each,
// as in "12: drag 1,2 1,5 3,5; wait 0.7; drag 4,0 4,3".
#pragma once

#include <string>

#include "stagegen/model/stage.h"

namespace wf::stagegen {

/// Stages that are not among these keep their files and their solutions.
void SaveStages(const std::string& folder, std::span<const Stage> stages);
std::vector<Stage> LoadStages(const std::string& folder, std::span<const int> numbers);

} // namespace wf::stagegen
