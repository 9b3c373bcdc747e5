// The driver's language: one command a line, one JSON object in answer. See docs/driver.md.
#pragma once

#include "drive/driver.h"

namespace wf {

/// Answers {"ok": true, ...} or {"ok": false, "error": "..."}.
Json Execute(Driver& driver, std::string_view line);

} // namespace wf
