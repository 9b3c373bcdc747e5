// Drawings that take an algorithm are written by C++ functions. A sheet calls one with <generate name="..."/>, and the
// markup that it returns is read as if it stood there: it may hold sprites, definitions, loops and macro calls.
#pragma once

#include "bake/art/markup.h"

#include <string>
#include <string_view>

namespace wf::bake {

// `call` is that element, with its variables filled in.
using Generator = std::string (*)(const Element& call);

// Null if there is none of that name.
Generator FindGenerator(std::string_view name);

} // namespace wf::bake
