#include "collection/cards/develop/card_simulation_engine.h"

#include "engine/base/random.h"

#include <algorithm>
#include <numeric>

namespace wf {
namespace {

constexpr std::array kPackOrder{CardPackType::Brown, CardPackType::Blue, CardPackType::Green, CardPackType::Pink,
                                CardPackType::Navy};

float Percent() {
    return Random::Game().Range(0.0f, 100.0f);
}

int RollStar(const std::vector<int>& slot) {
    const float r = Percent();
    float sum = 0;
    for (size_t i = 0; i + 1 < slot.size(); i += 2) {
        sum += static_cast<float>(slot[i + 1]);
        if (sum >= r)
            return slot[i];
    }
    return slot.size() >= 2 ? slot[0] : 1;
}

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

std::optional<CardSimulationStats> CardSimulationResult::Stats(const std::vector<int>& cycles) {
    if (cycles.empty())
        return std::nullopt;
    const auto [min, max] = std::ranges::minmax(cycles);
    const double sum = std::accumulate(cycles.begin(), cycles.end(), 0.0);
    return CardSimulationStats{min, max, sum / static_cast<double>(cycles.size())};
}

CardSimulationEngine::CardSimulationEngine(const CardDatabaseV2& db)
    : _db(db), _pool1Total(db.GetPoolCardCount(1)), _pool2Total(db.GetPoolCardCount(2)) {}

CardSimulationResult CardSimulationEngine::Run(const CardSimulationSettings& s) {
    // The generator is the game's own, so a seeded run also decides what comes after it.
    if (s.Seed != 0)
        Random::Seed(static_cast<uint64_t>(s.Seed));
    CardSimulationResult result;
    result.RunCount = s.RunCount;
    for (int run = 0; run < s.RunCount; ++run) {
        CardSimulationRun once = RunOnce(s);
        if (once.Pool1CompleteCycle)
            result.Pool1Complete.push_back(*once.Pool1CompleteCycle);
        if (once.Pool2UnlockCycle)
            result.Pool2Unlock.push_back(*once.Pool2UnlockCycle);
        if (once.Pool2CompleteCycle)
            result.Pool2Complete.push_back(*once.Pool2CompleteCycle);
        result.LastRun = std::move(once);
    }
    return result;
}

CardSimulationRun CardSimulationEngine::RunOnce(const CardSimulationSettings& s) {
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
        if (pool1 && _currentPool <= 1) {
            _currentPool = 2;
            if (!run.Pool2UnlockCycle)
                run.Pool2UnlockCycle = cycle;
        }
        if (!run.Pool1CompleteCycle && pool1)
            run.Pool1CompleteCycle = cycle;
        if (IsPoolComplete(2) && !run.Pool2CompleteCycle)
            run.Pool2CompleteCycle = cycle;

        const bool snapshot = (s.IntervalSize > 0 && cycle % s.IntervalSize == 0) || cycle == s.CycleCount;
        if (snapshot)
            run.Snapshots.push_back(Snapshot(cycle));
        if (run.Pool1CompleteCycle && run.Pool2CompleteCycle) {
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
    const std::vector<std::vector<int>>& slots = CardConfig::V2_PackSlotStars(type);
    if (slots.empty())
        return;
    ++_totalPacks;
    bool anyNew = false;
    for (size_t i = 0; i < slots.size(); ++i) {
        const CardStaticDataV2* card = nullptr;
        if (i == 0 && type == CardPackType::Pink && s.UsePinkPity)
            card = PityCard();
        else if (i == 0 && type == CardPackType::Navy)
            card = GuaranteedCard();
        if (!card)
            card = RollCard(RollStar(slots[i]));
        if (!card)
            continue;
        if (_owned.insert(card->CardId).second)
            anyNew = true;
        else
            _dupPoints += card->Star;
    }
    if (type == CardPackType::Pink)
        _pinkFailStack = anyNew ? 0 : _pinkFailStack + 1;
}

std::vector<const CardStaticDataV2*> CardSimulationEngine::Unowned() const {
    std::vector<const CardStaticDataV2*> unowned;
    for (const CardStaticDataV2& card : _db.CardList) {
        if (card.Pool <= _currentPool && !_owned.contains(card.CardId))
            unowned.push_back(&card);
    }
    return unowned;
}

const CardStaticDataV2* CardSimulationEngine::PityCard() {
    if (_pinkFailStack == 0 || (_pinkFailStack == 1 && Percent() > CardConfig::PINK_PITY_CHANCE_AT_STACK1))
        return nullptr;
    std::vector<const CardStaticDataV2*> unowned = Unowned();
    return unowned.empty() ? nullptr : Random::Game().Pick(unowned);
}

const CardStaticDataV2* CardSimulationEngine::GuaranteedCard() const {
    std::vector<const CardStaticDataV2*> unowned = Unowned();
    if (unowned.empty())
        return nullptr;
    const int highest = (*std::ranges::max_element(unowned, {}, &CardStaticDataV2::Star))->Star;
    std::erase_if(unowned, [highest](const CardStaticDataV2* card) { return card->Star != highest; });
    return Random::Game().Pick(unowned);
}

const CardStaticDataV2* CardSimulationEngine::RollCard(int star) const {
    std::vector<const CardStaticDataV2*> candidates;
    std::vector<float> weights;
    for (const CardStaticDataV2& card : _db.CardList) {
        if (card.Star != star || card.Pool > _currentPool)
            continue;
        const CardProbabilityEntry* probability = _db.GetProbability(card.CardId);
        const float weight = !probability ? 0 : _currentPool < 2 ? probability->Pool1Prob : probability->Pool2Prob;
        if (weight > 0) {
            candidates.push_back(&card);
            weights.push_back(weight);
        }
    }
    if (candidates.empty())
        return nullptr;
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    const float r = Random::Game().Range(0.0f, total);
    float sum = 0;
    for (size_t i = 0; i < candidates.size(); ++i) {
        sum += weights[i];
        if (sum >= r)
            return candidates[i];
    }
    return candidates.front();
}

bool CardSimulationEngine::IsPoolComplete(int pool) const {
    const int total = pool == 1 ? _pool1Total : _pool2Total;
    return total > 0 && OwnedOfPool(pool) >= total;
}

int CardSimulationEngine::OwnedOfPool(int pool) const {
    return static_cast<int>(std::ranges::count_if(
        _db.CardList, [&](const CardStaticDataV2& card) { return card.Pool == pool && _owned.contains(card.CardId); }));
}

CardSimulationSnapshot CardSimulationEngine::Snapshot(int cycle) const {
    const auto percent = [](int owned, int total) {
        return total > 0 ? static_cast<float>(owned) * 100.0f / static_cast<float>(total) : 0.0f;
    };
    const int star5 = static_cast<int>(std::ranges::count_if(
        _db.CardList, [&](const CardStaticDataV2& card) { return card.Star == 5 && _owned.contains(card.CardId); }));
    return {cycle,
            percent(OwnedOfPool(1), _pool1Total),
            percent(OwnedOfPool(2), _pool2Total),
            static_cast<int>(_owned.size()),
            _dupPoints,
            star5,
            _totalPacks};
}

} // namespace wf
