// Blueprints: templates with their styles, includes and edits worked out, ready to be built any number of times.
#pragma once

#include "engine/scene/attributes.h"

namespace wf {

struct Blueprint {
    std::string name;
    std::string where;
    std::vector<std::string> components;
    Attributes attributes;
    std::vector<Blueprint> children;
    bool isSlot = false;
};

namespace Blueprints {

void Load(std::string xml, std::string fileName);
bool Exists(std::string_view name);
/// Null when there is no such template.
const Blueprint* Find(std::string_view name);
std::vector<std::string> Names();

} // namespace Blueprints
} // namespace wf
