// Finds places for rectangles on a square page, in rows of similar height. Nothing is given back but the whole page.
#pragma once

#include "engine/base/math.h"

#include <vector>

namespace wf {

class ShelfPacker {
public:
    explicit ShelfPacker(int side) : _side(side) {}

    /// The top left corner of a free place, or nothing when the page is full.
    std::optional<Vec2i> Place(Vec2i size);

private:
    struct Shelf {
        int top;
        int height;
        int used = 0;
    };

    int _side;
    int _bottom = 0;
    std::vector<Shelf> _shelves;
};

} // namespace wf
