// Small operations on text.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace wf {

/// Without any of these characters at either end.
std::string_view Trim(std::string_view text, std::string_view characters = " \t\r\n");
/// Empty pieces are kept, so there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// A whole decimal number, with blanks around it or not.
std::optional<int> ParseInt(std::string_view text);

} // namespace wf
