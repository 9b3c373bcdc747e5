// What the game has asked of the outside, in order: the record behind the driver's `calls`. Main thread only.
#pragma once

#include "engine/base/json_fwd.h"

#include <string_view>

namespace wf::CallLog {

void Record(std::string_view service, std::string_view call);
/// `args` is a JSON object.
void Record(std::string_view service, std::string_view call, const Json& args);
/// The calls since the last Take, as an array of {"service", "call", "args"}.
Json Take();
/// For a player's game, where nobody ever takes them.
void Disable();

} // namespace wf::CallLog
