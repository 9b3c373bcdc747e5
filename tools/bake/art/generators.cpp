/*
 * Looks up a generator's function by name in a table built on the first call; a name that is not
 * listed gives null.
 */
#include "bake/art/generators.h"

#include "bake/art/board_generators.h"

#include <map>

namespace wf::bake {

Generator FindGenerator(std::string_view name) {
    static const std::map<std::string_view, Generator> kGenerators = {
        {"shapes", GenerateShapeTable},
        {"outline", GenerateOutline},
        {"edges", GenerateEdgeTable},
        {"cells", GenerateCellTable},
    };
    const auto found = kGenerators.find(name);
    return found == kGenerators.end() ? nullptr : found->second;
}

} // namespace wf::bake
