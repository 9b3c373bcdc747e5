// The name of the JSON type, cheap enough for headers. Source files that use one include json.h.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace wf {

/// Objects keep the order in which their members were written.
using Json = nlohmann::ordered_json;

} // namespace wf
