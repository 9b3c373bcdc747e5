// The draws that open a card pack, shared by the card manager's packs and the developer's pack simulator, so that the
// simulator estimates the game's own odds. Every draw comes from the game's one generator.
#pragma once

#include <functional>
#include <vector>

namespace wf {

struct CardDatabaseV2;
struct CardStaticDataV2;

namespace CardRolls {

/// A float draw from 0 to 100, both ends included.
float Percent();
/// Walks the weights adding them up and takes the first whose running sum reaches a draw up to their total; any one
/// alike when they add up to nothing. There must be at least one.
size_t PickWeighted(const std::vector<float>& weights);
/// The star of a pack slot, a flat list of (star, percent) pairs: the first whose running sum reaches the draw.
int RollStar(const std::vector<int>& slot);
/// Whether a pink pack brings its pity card, after this many pink packs without a new card: never after none, every
/// other time after one, always after more.
bool PityGoesOn(int failStack);

/// A second-season card of that star, from the pools open so far, by its weight in the probability table; none when no
/// such card may be rolled.
const CardStaticDataV2* RollCardV2(const CardDatabaseV2& db, int star, int currentPool);
/// The second-season cards of the open pools that the player lacks.
std::vector<const CardStaticDataV2*> UnownedV2(const CardDatabaseV2& db, int currentPool,
                                               const std::function<bool(const CardStaticDataV2&)>& isOwned);
/// One of the missing cards of the most stars, or none when nothing is missing.
const CardStaticDataV2* GuaranteedUnownedV2(std::vector<const CardStaticDataV2*> unowned);

} // namespace CardRolls
} // namespace wf
