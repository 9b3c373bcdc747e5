/*
 * Cuts text into views of the caller's characters, which must outlive them, and reads integers by
 * trimming first and parsing what is left.
 */
#include "core/text.h"

#include <charconv>

namespace wf {

std::string_view Trim(std::string_view text, std::string_view characters) {
    const size_t first = text.find_first_not_of(characters);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" split at commas gives "a", "" and "b".
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // Both checks are needed: from_chars stops quietly at the x of "12x", while an empty or
    // overflowing number sets the error.
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

} // namespace wf
