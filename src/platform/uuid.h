// Random identifiers.
#pragma once

#include <string>

namespace wf {

/// A version-4 UUID in lower case with hyphens. It follows the random seed, and leaves the numbers of play alone.
std::string NewUuid();

} // namespace wf
