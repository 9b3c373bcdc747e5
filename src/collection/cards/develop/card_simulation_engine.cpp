/*
 * Plays the second-season collection many times over and notes the cycles in which pools open and
 * are completed. Run repeats RunOnce, which resets the engine's collection state and then opens a
 * fixed number of packs per cycle until both pools are complete or the cycles run out. Packs draw
 * through CardRolls, with the engine's own set of owned cards in place of the player's. That state
 * is shared by the methods, so one engine cannot play two runs at once.
 */
#include "collection/cards/develop/card_simulation_engine.h"

#include "collection/cards/card_rolls.h"
#include "engine/base/random.h"

#include <algorithm>
#include <numeric>

namespace wf {
namespace {

// The order affects results: Navy comes last, so its guaranteed card is chosen after the cycle's
// other packs have added theirs.
constexpr std::array kPackOrder{CardPackType::Brown, CardPackType::Blue, CardPackType::Green, CardPackType::Pink,
                                CardPackType::Navy};

int PerCycle(const CardSimulationSettings& s, CardPackType type) {
    switch (type) {
    case CardPackType::Brown:
        return s.BrownPerCycle;
    case CardPackType::Blue:
        return s.BluePerCycle;
    case CardPackType::Green:
        return s.GreenPerCycle;
    case CardPackType::Pink:
        return s.PinkPerCycle;
    default:
        return s.NavyPerCycle;
    }
}

} // namespace

// Cycles 10, 12 and 20 give 10, 20 and a mean of 14. The empty check must come first, since
// neither a minimum nor a mean exists without values.
std::optional<CardSimulationStats> CardSimulationResult::Stats(const std::vector<int>& cycles) {
    if (cycles.empty())
        return std::nullopt;
    const auto [min, max] = std::ranges::minmax(cycles);
    const double sum = std::accumulate(cycles.begin(), cycles.end(), 0.0);
    return CardSimulationStats{min, max, sum / static_cast<double>(cycles.size())};
}

CardSimulationEngine::CardSimulationEngine(const CardDatabaseV2& db)
    : _db(db), _pool1Total(db.GetPoolCardCount(1)), _pool2Total(db.GetPoolCardCount(2)) {}

// A seed of 0 leaves the generator as it stands. Seeding happens once, before the loop, so the
// runs differ among themselves while the whole batch can be repeated.
CardSimulationResult CardSimulationEngine::Run(const CardSimulationSettings& s) {
    // The generator is the game's own, so a seeded run also decides what comes after it.
    if (s.Seed != 0)
        Random::Seed(static_cast<uint64_t>(s.Seed));
    CardSimulationResult result;
    result.RunCount = s.RunCount;
    for (int run = 0; run < s.RunCount; ++run) {
        CardSimulationRun once = RunOnce(s);
        // A run that misses a goal adds nothing to its list. If 3 of 10 runs complete the pool,
        // the list has 3 entries and an average over it covers those 3.
        if (once.Pool1CompleteCycle)
            result.Pool1Complete.push_back(*once.Pool1CompleteCycle);
        if (once.Pool2UnlockCycle)
            result.Pool2Unlock.push_back(*once.Pool2UnlockCycle);
        if (once.Pool2CompleteCycle)
            result.Pool2Complete.push_back(*once.Pool2CompleteCycle);
        // The run is moved away, so its cycles have to be read before this.
        result.LastRun = std::move(once);
    }
    return result;
}

CardSimulationRun CardSimulationEngine::RunOnce(const CardSimulationSettings& s) {
    // Everything a run changes is reset here; a leftover card or fail count would leak into the
    // next run.
    _owned.clear();
    _pinkFailStack = 0;
    _currentPool = s.StartPool;
    _dupPoints = 0;
    _totalPacks = 0;

    CardSimulationRun run;
    for (int cycle = 1; cycle <= s.CycleCount; ++cycle) {
        for (const CardPackType type : kPackOrder)
            OpenPacks(s, type, PerCycle(s, type));
        // The second pool opens after the whole round, not after the pack that completed the first.
        const bool pool1 = IsPoolComplete(1);
        // A run that starts in pool 2 does not enter this block, so its unlock cycle stays empty.
        if (pool1 && _currentPool <= 1) {
            _currentPool = 2;
            if (!run.Pool2UnlockCycle)
                run.Pool2UnlockCycle = cycle;
        }
        if (!run.Pool1CompleteCycle && pool1)
            run.Pool1CompleteCycle = cycle;
        if (IsPoolComplete(2) && !run.Pool2CompleteCycle)
            run.Pool2CompleteCycle = cycle;

        // The test for a positive interval also guards the remainder against division by zero. An
        // interval of 10 over 25 cycles gives snapshots at 10, 20 and 25.
        const bool snapshot = (s.IntervalSize > 0 && cycle % s.IntervalSize == 0) || cycle == s.CycleCount;
        if (snapshot)
            run.Snapshots.push_back(Snapshot(cycle));
        if (run.Pool1CompleteCycle && run.Pool2CompleteCycle) {
            // An early end still leaves a final snapshot, unless this cycle has just taken one.
            if (!snapshot)
                run.Snapshots.push_back(Snapshot(cycle));
            break;
        }
    }
    run.TotalPacksOpened = _totalPacks;
    return run;
}

void CardSimulationEngine::OpenPacks(const CardSimulationSettings& s, CardPackType type, int count) {
    for (int i = 0; i < count; ++i)
        OpenPack(s, type);
}

void CardSimulationEngine::OpenPack(const CardSimulationSettings& s, CardPackType type) {
    // A pack type without slots is not counted as opened and leaves the fail count alone.
    const std::vector<std::vector<int>>& slots = CardConfig::V2_PackSlotStars(type);
    if (slots.empty())
        return;
    ++_totalPacks;
    bool anyNew = false;
    for (size_t i = 0; i < slots.size(); ++i) {
        const CardStaticDataV2* card = nullptr;
        // Pity and guarantee concern the first slot. When they give no card, the slot is rolled
        // like the others.
        if (i == 0 && type == CardPackType::Pink && s.UsePinkPity)
            card = PityCard();
        else if (i == 0 && type == CardPackType::Navy)
            card = GuaranteedCard();
        if (!card)
            card = CardRolls::RollCardV2(_db, CardRolls::RollStar(slots[i]), _currentPool);
        if (!card)
            continue;
        // Cards count as owned at once, so the same card twice in one pack is a duplicate the
        // second time. A repeated 4-star card adds 4 points.
        if (_owned.insert(card->CardId).second)
            anyNew = true;
        else
            _dupPoints += card->Star;
    }
    // The count rises even with pity switched off. New cards from other pack types do not reset
    // it.
    if (type == CardPackType::Pink)
        _pinkFailStack = anyNew ? 0 : _pinkFailStack + 1;
}

// Follows the open pool, so second-pool cards are not offered as missing while the first pool
// alone is open.
std::vector<const CardStaticDataV2*> CardSimulationEngine::Unowned() const {
    return CardRolls::UnownedV2(_db, _currentPool,
                                [this](const CardStaticDataV2& card) { return _owned.contains(card.CardId); });
}

const CardStaticDataV2* CardSimulationEngine::PityCard() {
    if (!CardRolls::PityGoesOn(_pinkFailStack))
        return nullptr;
    std::vector<const CardStaticDataV2*> unowned = Unowned();
    // Every missing card has the same chance whatever its stars, unlike the Navy guarantee, which
    // keeps to the highest star.
    return unowned.empty() ? nullptr : Random::Game().Pick(unowned);
}

const CardStaticDataV2* CardSimulationEngine::GuaranteedCard() const {
    return CardRolls::GuaranteedUnownedV2(Unowned());
}

bool CardSimulationEngine::IsPoolComplete(int pool) const {
    const int total = pool == 1 ? _pool1Total : _pool2Total;
    // A pool without cards does not count as complete, so a run with such a pool goes through all
    // its cycles.
    return total > 0 && OwnedOfPool(pool) >= total;
}

// Counts this pool alone, while the draws also take in the pools below the current one.
int CardSimulationEngine::OwnedOfPool(int pool) const {
    return static_cast<int>(std::ranges::count_if(
        _db.CardList, [&](const CardStaticDataV2& card) { return card.Pool == pool && _owned.contains(card.CardId); }));
}

CardSimulationSnapshot CardSimulationEngine::Snapshot(int cycle) const {
    // 30 of 120 cards give 25 percent; an empty pool gives 0 instead of a division by zero.
    const auto percent = [](int owned, int total) {
        return total > 0 ? static_cast<float>(owned) * 100.0f / static_cast<float>(total) : 0.0f;
    };
    const int star5 = static_cast<int>(std::ranges::count_if(
        _db.CardList, [&](const CardStaticDataV2& card) { return card.Star == 5 && _owned.contains(card.CardId); }));
    // The values are matched to the snapshot's fields by position, so their order must follow the
    // struct.
    return {cycle,
            percent(OwnedOfPool(1), _pool1Total),
            percent(OwnedOfPool(2), _pool2Total),
            static_cast<int>(_owned.size()),
            _dupPoints,
            star5,
            _totalPacks};
}

} // namespace wf
