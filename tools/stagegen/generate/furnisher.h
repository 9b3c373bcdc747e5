// Sets out what is on a board before any box is: lifts, towers, colour paths, sand and the other things that outlast
// the game, and the places of the obstacles that the player will have cleared by then.
#pragma once

#include "stagegen/generate/curriculum.h"
#include "stagegen/generate/draft.h"
#include "stagegen/generate/shapes.h"

namespace wf::stagegen {

struct Furnishing {
    Draft Won{}; // the board as the last move leaves it
    std::vector<Barrier> Barriers{};
    std::vector<Barricade> Barricades{}; // at their full length; Won has only their posts
};

/// Nothing when something found no room. Paths and permanent holes take their colours from the front of the palette.
std::optional<Furnishing> Furnish(Random& random, const Recipe& recipe, const Shapes& shapes,
                                  std::span<const ColorType> palette);

} // namespace wf::stagegen
