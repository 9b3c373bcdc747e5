/*
 * Keeps two independent streams of numbers, each with its own state that moves on one step per
 * draw, so drawing from one leaves the other's sequence unchanged.
 */
#include "engine/base/random.h"

namespace wf {

Random& Random::Game() {
    static Random random(1);
    return random;
}

Random& Random::Effects() {
    static Random random(2);
    return random;
}

void Random::Seed(uint64_t seed) {
    Game() = Random(seed);
    Effects() = Random(~seed);
}

// SplitMix64: any seed is a good one.
uint64_t Random::Next() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::Range(int min, int max) {
    // Widened first, because max - min can overflow an int.
    const int64_t count = int64_t{max} - min;
    return count <= 0 ? min : static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

Vec2 Random::InsideUnitCircle() {
    const Vec2 direction = DirectionAt(Range(0.0f, 360.0f));
    // The root evens out the area: a Value of 0.25 lands at radius 0.5, whose circle holds a
    // quarter of the surface.
    return direction * std::sqrt(Value());
}

} // namespace wf
