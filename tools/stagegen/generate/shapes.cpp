/*
 * Reads the shapes into lists by cell count, so that a lookup searches one list only.
 */
#include "stagegen/generate/shapes.h"

#include <algorithm>

#include "core/stage/box_katachi_data.h"
#include "engine/base/json.h"
#include "stagegen/files/text_file.h"

namespace wf::stagegen {

Shapes::Shapes(const std::string& tableFile) {
    for (const auto& record : Json::parse(ReadText(tableFile)).get<std::vector<BoxKatachiData>>())
        _bySize.at(record.Parts.size()).push_back(CellsAt(record.Parts));
}

bool Shapes::Contains(Bits cells) const {
    // The size is tested first, because it is the index into the array.
    return Size(cells) <= kLargest && std::ranges::count(_bySize[Size(cells)], Normalized(cells)) > 0;
}

} // namespace wf::stagegen
