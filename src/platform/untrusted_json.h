// JSON from outside the game (the settings, a cloud copy), which may be built to exhaust the stack or the clock.
#pragma once

#include "engine/base/json_fwd.h"

#include <string_view>

namespace wf {

// Throws a `std::exception` for text that is malformed, or far deeper or fuller than anything the game writes.
Json ParseUntrustedJson(std::string_view text);

} // namespace wf
