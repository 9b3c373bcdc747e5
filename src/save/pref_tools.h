// The records' properties by name, as in "CurrencyPrefs.Currency", for the driver and other tools.
//
// An observable value stands for its value. A member without a property goes by its stored name. For a name or a
// value that does not fit, each function throws a std::exception and changes nothing.
#pragma once

#include "engine/base/json_fwd.h"

#include <string_view>

namespace wf::PrefTools {

Json Get(std::string_view path);
/// Changes the value as the game would: listeners hear of it, counters show it, and the record becomes dirty.
void Set(std::string_view path, const Json& value);
/// Checks the path and the value now, and sets it the moment its record has been loaded.
void SetOnLoad(std::string_view path, const Json& value);

} // namespace wf::PrefTools
