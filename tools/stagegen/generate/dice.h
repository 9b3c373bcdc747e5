// Random choices of cells and colours.
#pragma once

#include "engine/base/random.h"
#include "stagegen/model/puzzle.h"

namespace wf::stagegen {

/// From min to max, both included.
inline int Roll(Random& random, int min, int max) {
    return random.Range(min, max + 1);
}

/// One of a set that is not empty.
inline int PickCell(Random& random, Bits cells) {
    for (int skip = random.Range(0, Size(cells)); skip > 0; --skip)
        cells &= cells - 1;
    return Lowest(cells);
}

inline Orientation PickAxis(Random& random) {
    return random.Chance(0.5f) ? Orientation::Vertical : Orientation::Horizontal;
}

/// The numbers below `count` that pass a test, in random order.
std::vector<int> ShuffledWhere(Random& random, int count, auto test) {
    std::vector<int> numbers;
    for (int i = 0; i < count; ++i) {
        if (test(i))
            numbers.push_back(i);
    }
    random.Shuffle(numbers);
    return numbers;
}

/// Numbers of their own for each pair, however close the pairs are.
inline Random RandomFor(uint64_t seed, uint64_t key) {
    return Random(Random(Random(seed).Next() ^ key).Next());
}

} // namespace wf::stagegen
