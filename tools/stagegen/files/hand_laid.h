// Reads the stages that are laid out by hand, and solves them. The notation is explained at the top of hand_laid.txt.
#pragma once

#include <map>
#include <string>

#include "stagegen/model/stage.h"

namespace wf::stagegen {

/// Throws, naming the stage, when one is miswritten or cannot be won.
std::map<int, Stage> ReadHandLaid(const std::string& path);

} // namespace wf::stagegen
