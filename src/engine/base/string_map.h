// A hash map from names that can be searched with a string view, without making a string.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace wf {

struct StringHash : std::hash<std::string_view> {
    using is_transparent = void;
};

template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

} // namespace wf
