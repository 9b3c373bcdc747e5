// Fields as JSON: an object is its properties, an observable value is {"Value": ...}, a map is an object whose member
// names are its keys as text, and an enumeration is its number.
#pragma once

#include "engine/base/json_fwd.h"
#include "save/format/field.h"

namespace wf {

Json ToJson(const Field& field);

/// Fills a value in place. Names are matched whatever their case; members that the JSON lacks stay as they are, and
/// those that only the JSON has are skipped. Throws FormatError for a value that does not fit.
void FillFromJson(const Field& field, const Json& json, Fill fill);

/// The member of a JSON object with this name, in any case; null when there is none.
const Json* FindMember(const Json& object, std::string_view name);

/// JSON text; bytes that are not UTF-8 are replaced. An indent below 0 gives one line.
std::string ToText(const Json& json, int indent = -1);

} // namespace wf
