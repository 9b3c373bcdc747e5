// The figures by which a whole set of stages is judged: how full, how deep, how varied.
#pragma once

#include "stagegen/model/stage.h"

namespace wf::stagegen {

/// Prints them beside their targets, and returns whether all are met. The stages are the whole game, in order.
bool PrintFigures(std::span<const Stage> stages);

} // namespace wf::stagegen
