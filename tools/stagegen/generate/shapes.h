// The game's table of box shapes.
#pragma once

#include <string>

#include "engine/base/random.h"
#include "stagegen/model/grid.h"

namespace wf::stagegen {

class Shapes {
public:
    static constexpr int kLargest = 5;

    explicit Shapes(const std::string& tableFile);

    /// One of that many cells, in the lower left corner of the frame.
    Bits Pick(Random& random, int size) const { return random.Pick(_bySize[size]); }
    bool Contains(Bits cells) const;

private:
    std::array<std::vector<Bits>, kLargest + 1> _bySize;
};

} // namespace wf::stagegen
