// JSON for source files. It is slow to compile, so headers include json_fwd.h instead.
#pragma once

#include "engine/base/json_fwd.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace wf {

/// Reads one of the game's own files. One that is missing or malformed is logged, with its line, and gives nothing.
std::optional<Json> LoadJsonFile(const std::string& path);

} // namespace wf
