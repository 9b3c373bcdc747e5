// Gzip streams in memory.
#pragma once

#include "platform/files.h"

namespace wf::Gzip {

// Whether the bytes begin with gzip's signature, 1F 8B.
bool IsCompressed(std::string_view bytes);
std::string Compress(std::string_view plain);
// Throws `FileError` for a damaged or cut-off stream, and for one that unpacks to more than `maxSize` bytes.
std::string Decompress(std::string_view compressed, std::size_t maxSize = Files::kMaxSize);

} // namespace wf::Gzip
