// Where the analytics stand-ins put what they are told: "analytics.jsonl" in the data folder, one JSON object a line,
// so that nothing leaves the machine and everything can be read back.
#pragma once

#include "engine/base/json_fwd.h"

#include <string_view>

namespace wf::AnalyticsLog {

inline constexpr std::string_view kFileName = "analytics.jsonl";

/// `args` is a JSON object.
void Append(std::string_view service, std::string_view call, const Json& args);

} // namespace wf::AnalyticsLog
