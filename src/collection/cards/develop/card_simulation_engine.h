// How many rounds of packs a player needs to fill the second season: the developers' estimate. It replays the second
// season's pack roll (the same slots, pity card, guaranteed card and weights as the card manager) on a collection of
// its own, many times over, and notes the round in which each pool was completed. The save records are never touched.
#pragma once

#include "collection/cards/card_data.h"

#include <optional>
#include <set>

namespace wf {

struct CardSimulationSettings {
    int BrownPerCycle = 3;
    int BluePerCycle = 3;
    int GreenPerCycle = 3;
    int PinkPerCycle = 1;
    int NavyPerCycle = 1;
    int CycleCount = 100;  ///< at most, for one run
    int IntervalSize = 10; ///< a snapshot every so many cycles
    int RunCount = 30;
    int Seed = 0; ///< 0 leaves the shared generator as it is
    bool UsePinkPity = true;
    int StartPool = 1;
};

struct CardSimulationSnapshot {
    int Cycle = 0;
    float Pool1Percent = 0;
    float Pool2Percent = 0;
    int UniqueCount = 0;
    int DupPoints = 0;
    int Star5Owned = 0;
    int TotalPacksOpened = 0;
};

struct CardSimulationRun {
    std::optional<int> Pool1CompleteCycle;
    std::optional<int> Pool2UnlockCycle;
    std::optional<int> Pool2CompleteCycle;
    std::vector<CardSimulationSnapshot> Snapshots;
    int TotalPacksOpened = 0;
};

struct CardSimulationStats {
    int Min = 0;
    int Max = 0;
    double Average = 0;
};

struct CardSimulationResult {
    int RunCount = 0;
    // The cycles of the runs that reached each milestone, in run order.
    std::vector<int> Pool1Complete;
    std::vector<int> Pool2Unlock;
    std::vector<int> Pool2Complete;
    std::optional<CardSimulationRun> LastRun;

    std::optional<CardSimulationStats> StatsPool1() const { return Stats(Pool1Complete); }
    std::optional<CardSimulationStats> StatsPool2Unlock() const { return Stats(Pool2Unlock); }
    std::optional<CardSimulationStats> StatsPool2Complete() const { return Stats(Pool2Complete); }
    static std::optional<CardSimulationStats> Stats(const std::vector<int>& cycles);
};

class CardSimulationEngine {
public:
    explicit CardSimulationEngine(const CardDatabaseV2& db);

    CardSimulationResult Run(const CardSimulationSettings& s);
    void OpenPacks(const CardSimulationSettings& s, CardPackType type, int count);

private:
    CardSimulationRun RunOnce(const CardSimulationSettings& s);
    void OpenPack(const CardSimulationSettings& s, CardPackType type);
    CardSimulationSnapshot Snapshot(int cycle) const;
    bool IsPoolComplete(int pool) const;
    int OwnedOfPool(int pool) const;
    std::vector<const CardStaticDataV2*> Unowned() const;
    const CardStaticDataV2* PityCard();
    const CardStaticDataV2* GuaranteedCard() const;

    const CardDatabaseV2& _db;
    int _pool1Total = 0;
    int _pool2Total = 0;
    std::set<std::string> _owned;
    int _pinkFailStack = 0;
    int _currentPool = 1;
    int _dupPoints = 0;
    int _totalPacks = 0;
};

} // namespace wf
