// The meow chef's tuning: assets/config/MeowChefConfig.json.
#pragma once

#include "collection/rewards/phased_reward_container.h"
#include "core/stage/stage_enums.h"
#include "save/records/events/meow_chef_prefs.h"

#include <optional>

namespace wf {

class Random;

struct MeowChefConfigSO {
    uint8_t TotalStages = 15;
    /// Given at the start of the event to a player who holds none.
    int StartingElixir = 3;
    std::vector<int> DefaultSlotCountByStage{4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8};
    std::vector<PhasedRewardContainer> StageRewards;
    PhasedRewardContainer FinalRewardContainer;
    // Elixir for each ordinary stage cleared, by its difficulty.
    int RewardElixirNormal = 1;
    int RewardElixirHard = 3;
    int RewardElixirSuperHard = 5;

    /// Between 3 and 8; 4 for a stage without an entry.
    int GetSlotCount(uint8_t stage) const;
    /// Null for a stage without a reward.
    std::optional<std::vector<CollectorItem>> GetStageReward(uint8_t stage) const;
    int GetElixirReward(Difficulty difficulty) const;
};

void from_json(const Json& json, MeowChefConfigSO& config);

/// Deals a row: distinct colours in a secret order, and the same colours in another order for the waiting area.
namespace MeowChefPuzzleGenerator {

struct Puzzle {
    std::vector<MeowChefColor> Solution;
    std::vector<MeowChefColor> WaitingArea;
};

/// The fifteen colours, White to SvukRed.
std::vector<MeowChefColor> DefaultColorPool();
/// Throws std::invalid_argument for fewer than one slot, or more slots than colours.
Puzzle Generate(int slotCount, const std::vector<MeowChefColor>& colorPool, Random& rng);

} // namespace MeowChefPuzzleGenerator

} // namespace wf
