// A record as an [MS-NRBF] stream: its class with its stored members, and below it the standard library's lists,
// maps and enumerations in the shapes that the format knows them by.
#pragma once

#include "save/format/field.h"

namespace wf {

std::string ToStream(const ObjectField& record);

/// Fills a record that holds its defaults. Members that only the stream has are skipped. Of those that it lacks (the
/// file is older than they are), plain numbers and flags become zero and all others keep their defaults.
/// Throws FormatError, and may have filled a part by then.
void FillFromStream(const ObjectField& record, std::string_view stream);

} // namespace wf
