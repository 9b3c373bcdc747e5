// Made-up identifiers: the player's id, an installation's, a store transaction's. Their bits come from the operating
// system's randomness, so that no two installations share one; the game's own random numbers are not touched.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace wf {

/// A version-4 UUID in lower case with hyphens, such as "0b5e6f3a-9c1d-4e2b-a7f0-3d8c5b1e9a64": 122 random bits.
std::string NewUuid();

/// Makes NewUuid draw from these 64-bit words instead, so that a scripted run gives the same ids every time. Only the
/// driver does this; an empty function brings back the operating system's randomness.
void UseUuidBits(std::function<uint64_t()> next);

} // namespace wf
