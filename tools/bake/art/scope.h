// The variables in force at some point of a sheet, and the ${...} substitution that reads them.
#pragma once

#include "bake/art/markup.h"

#include <map>

namespace wf::bake {

class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : _outer(outer) {}

    void Set(const std::string& name, std::string value) { _variables[name] = std::move(value); }
    const std::string& Get(std::string_view name, const Place& place) const;

    // Replaces each ${name} by the variable's text and each ${formula} by its value.
    std::string Substitute(std::string_view text, const Place& place) const;

private:
    const Scope* _outer;
    std::map<std::string, std::string, std::less<>> _variables;
};

// The number that the whole of `text` spells.
double ParseNumber(std::string_view text, const Place& place);

} // namespace wf::bake
