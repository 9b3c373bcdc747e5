/*
 * Supplies the event's tuning values, read from JSON over built-in defaults, and deals the colour
 * puzzles. The lookups take a zero-based stage and answer for stages past the end of their lists
 * instead of failing. The generator keeps no state of its own: the pool and the random source come
 * from the caller, so the same inputs in the same random state give the same puzzle.
 */
#include "events/progression/meow_chef/meow_chef_config.h"

#include "core/data/config.h"
#include "engine/base/random.h"

#include <algorithm>
#include <stdexcept>

namespace wf {

// With the default table, stage 6 gives 6 slots and stage 15, past its end, gives 4. A configured
// 12 is cut to 8.
int MeowChefConfigSO::GetSlotCount(uint8_t stage) const {
    constexpr int kFewest = 3;
    constexpr int kMost = 8;
    constexpr int kWithoutEntry = 4;
    return stage < DefaultSlotCountByStage.size() ? std::clamp(DefaultSlotCountByStage[stage], kFewest, kMost)
                                                  : kWithoutEntry;
}

std::optional<std::vector<CollectorItem>> MeowChefConfigSO::GetStageReward(uint8_t stage) const {
    if (stage >= StageRewards.size())
        return std::nullopt;
    return StageRewards[stage].GetFinalRewards();
}

int MeowChefConfigSO::GetElixirReward(Difficulty difficulty) const {
    switch (difficulty) {
    case Difficulty::SuperHard:
        return RewardElixirSuperHard;
    case Difficulty::Hard:
        return RewardElixirHard;
    default:
        return RewardElixirNormal;
    }
}

void from_json(const Json& json, MeowChefConfigSO& config) {
    Config::Read(json, "TotalStages", config.TotalStages);
    Config::Read(json, "StartingElixir", config.StartingElixir);
    Config::Read(json, "DefaultSlotCountByStage", config.DefaultSlotCountByStage);
    Config::Read(json, "StageRewards", config.StageRewards);
    Config::Read(json, "FinalRewardContainer", config.FinalRewardContainer);
    Config::Read(json, "RewardElixirNormal", config.RewardElixirNormal);
    Config::Read(json, "RewardElixirHard", config.RewardElixirHard);
    Config::Read(json, "RewardElixirSuperHard", config.RewardElixirSuperHard);
}

namespace MeowChefPuzzleGenerator {

// Walks the enum by number, so the colours must stay consecutive from White to SvukRed.
std::vector<MeowChefColor> DefaultColorPool() {
    std::vector<MeowChefColor> pool;
    for (int color = static_cast<int>(MeowChefColor::White); color <= static_cast<int>(MeowChefColor::SvukRed); ++color)
        pool.push_back(static_cast<MeowChefColor>(color));
    return pool;
}

Puzzle Generate(int slotCount, const std::vector<MeowChefColor>& colorPool, Random& rng) {
    if (slotCount < 1)
        throw std::invalid_argument("slotCount must be >= 1");
    const int m = static_cast<int>(colorPool.size());
    if (m < slotCount)
        throw std::invalid_argument(fmt::format("slotCount ({0}) cannot exceed colorPool size ({1})", slotCount, m));

    // A shuffle of the first slotCount places only: that many distinct colours, in a random order.
    std::vector<MeowChefColor> colors = colorPool;
    // Place i swaps with a place from i to m - 1, so a colour already dealt is not drawn again.
    // Four slots from fifteen colours take four draws. The colours are distinct only if the pool's
    // are.
    for (int i = 0; i < slotCount; ++i)
        std::swap(colors[i], colors[rng.Range(i, m)]);
    Puzzle puzzle;
    puzzle.Solution.assign(colors.begin(), colors.begin() + slotCount);
    puzzle.WaitingArea = puzzle.Solution;
    // The shuffle may by chance leave the waiting area in the solution's order.
    rng.Shuffle(puzzle.WaitingArea);
    return puzzle;
}

} // namespace MeowChefPuzzleGenerator

} // namespace wf
