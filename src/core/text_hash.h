// The one hash of a text that may be stored or may seed a choice: it is the same on every run and every device.
#pragma once

#include <cstdint>
#include <string_view>

namespace wf {

/// Taken over the text's UTF-16 code units, up to the first that is 0.
int32_t TextHash(std::string_view text);

} // namespace wf
