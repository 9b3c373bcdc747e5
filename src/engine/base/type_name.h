// A class's own name, for the templates, records and log lines that are named after one.
#pragma once

#include <string_view>

namespace wf {

/// Without namespaces: TypeName<wf::Label>() is "Label".
template <class T>
constexpr std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of(";]"));
    return name.substr(name.find_last_of(':', name.find('<')) + 1);
}

} // namespace wf
