// UTF-8, a character at a time. Every string in the game is UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace wf {

/// Reads the character at `offset` and moves `offset` past it. A malformed byte reads as U+FFFD.
char32_t ReadUtf8(std::string_view text, size_t& offset);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

} // namespace wf
