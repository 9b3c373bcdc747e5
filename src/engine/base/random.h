// Random numbers that are the same on every machine for the same seed.
#pragma once

#include "engine/base/math.h"

#include <cstdint>
#include <iterator>
#include <utility>

namespace wf {

class Random {
public:
    explicit Random(uint64_t seed) : _state(seed) {}

    /// The numbers that decide play.
    static Random& Game();
    /// The numbers that only decorate (particles, blinking, shakes), so that an effect never changes a game.
    static Random& Effects();
    /// Starts both afresh.
    static void Seed(uint64_t seed);

    uint64_t Next();
    /// From 0 up to, but not including, 1.
    float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }
    float Range(float min, float max) { return Lerp(min, max, Value()); }
    /// From min up to, but not including, max; min when that leaves nothing.
    int Range(int min, int max);
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideUnitCircle();

    /// One element of a list that is not empty.
    auto& Pick(auto& list) { return list[Range(0, static_cast<int>(std::size(list)))]; }
    void Shuffle(auto& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i)
            std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    uint64_t _state;
};

} // namespace wf
