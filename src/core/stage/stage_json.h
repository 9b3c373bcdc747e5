// The stage file: a StageData as JSON. Enumerations are numbers, a grid position is {"x", "y"}, and the maps of gates
// and carriers are objects whose member names read "(x, y)".
#pragma once

#include <string>
#include <string_view>

#include "core/stage/stage_data.h"
#include "engine/base/json_fwd.h"

namespace wf {

/// Names match whatever their letter case, unknown members are skipped and missing ones keep their defaults. Anything
/// else that is amiss throws a std::exception that says what. A record that reads well may still be unplayable: ask
/// FindBuildFault.
StageData ParseStage(std::string_view text);
StageData StageFromJson(const Json& json);

Json StageToJson(const StageData& stage);
/// The file as the level editor saves it: indented by two spaces.
std::string WriteStage(const StageData& stage);

} // namespace wf
