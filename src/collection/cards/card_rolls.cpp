/*
 * Turns random numbers into cards: a slot's star is rolled first, then a card of that star is
 * drawn by weight from the open pools. Beside this path stand the helpers for a player who lacks
 * cards. No state is kept here: fail counts, pool numbers and ownership come from the caller. The
 * draws advance the shared generator, so a changed number or order of draws changes the results
 * that follow.
 */
#include "collection/cards/card_rolls.h"

#include "collection/cards/card_data.h"
#include "engine/base/random.h"

#include <algorithm>
#include <numeric>

namespace wf::CardRolls {

float Percent() {
    return Random::Game().Range(0.0f, 100.0f);
}

size_t PickWeighted(const std::vector<float>& weights) {
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    if (total <= 0)
        return static_cast<size_t>(Random::Game().Range(0, static_cast<int>(weights.size())));
    const float r = Random::Game().Range(0.0f, total);
    float sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        // With weights 1, 3 and 6 a draw of 3.5 passes the sum 1 and stops at 4, giving index 1.
        if (sum >= r)
            return i;
    }
    return 0;
}

int RollStar(const std::vector<int>& slot) {
    const float r = Percent();
    float sum = 0;
    // The bound skips a last star that has no percent. For {3, 70, 4, 30} a draw of 80 passes 70
    // and stops at 100, giving 4.
    for (size_t i = 0; i + 1 < slot.size(); i += 2) {
        sum += static_cast<float>(slot[i + 1]);
        if (sum >= r)
            return slot[i];
    }
    // Percents that add up to less than the draw fall back to the first pair's star.
    return slot.size() >= 2 ? slot[0] : 1;
}

bool PityGoesOn(int failStack) {
    // The draw is made at a stack of exactly 1; other values leave the generator untouched.
    return failStack > 1 || (failStack == 1 && Percent() <= CardConfig::PINK_PITY_CHANCE_AT_STACK1);
}

const CardStaticDataV2* RollCardV2(const CardDatabaseV2& db, int star, int currentPool) {
    std::vector<const CardStaticDataV2*> candidates;
    std::vector<float> weights;
    for (const CardStaticDataV2& card : db.CardList) {
        if (card.Star != star || card.Pool > currentPool)
            continue;
        const CardProbabilityEntry* probability = db.GetProbability(card.CardId);
        // A card without a probability entry weighs 0 and so is left out.
        const float weight = !probability ? 0 : currentPool < 2 ? probability->Pool1Prob : probability->Pool2Prob;
        if (weight > 0) {
            candidates.push_back(&card);
            weights.push_back(weight);
        }
    }
    // Both lists grow together, so an index into the weights is also the card's index.
    return candidates.empty() ? nullptr : candidates[PickWeighted(weights)];
}

std::vector<const CardStaticDataV2*> UnownedV2(const CardDatabaseV2& db, int currentPool,
                                               const std::function<bool(const CardStaticDataV2&)>& isOwned) {
    std::vector<const CardStaticDataV2*> unowned;
    for (const CardStaticDataV2& card : db.CardList) {
        if (card.Pool <= currentPool && !isOwned(card))
            unowned.push_back(&card);
    }
    return unowned;
}

// The list is taken by value, so thinning it leaves the caller's own untouched.
const CardStaticDataV2* GuaranteedUnownedV2(std::vector<const CardStaticDataV2*> unowned) {
    if (unowned.empty())
        return nullptr;
    const int highest = (*std::ranges::max_element(unowned, {}, &CardStaticDataV2::Star))->Star;
    std::erase_if(unowned, [highest](const CardStaticDataV2* card) { return card->Star != highest; });
    return Random::Game().Pick(unowned);
}

} // namespace wf::CardRolls
