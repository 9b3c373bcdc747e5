// Between a stage on paper and the record that the game loads.
#pragma once

#include "core/stage/stage_data.h"
#include "stagegen/model/stage.h"

namespace wf::stagegen {

StageData ToRecord(const Stage& stage);
/// Without a solution. Throws for a record that says more than a Puzzle can hold.
Stage FromRecord(const StageData& record);

} // namespace wf::stagegen
