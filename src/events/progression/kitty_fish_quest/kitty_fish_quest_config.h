// The kitty fish quest's tuning: assets/config/KittyFishQuestConfig.json. Every reward is a number of coins.
#pragma once

#include "engine/base/json_fwd.h"
#include "save/records/events/kitty_fish_quest_prefs.h"

#include <vector>

namespace wf {

class Random;

/// One quest stage: the clears in a row that it asks for, and what each tier of its tile game pays.
struct KittyFishQuestStageEntry {
    int RequiredLevels = 5;
    int CoinReward = 0;
    int BagReward = 0;
    int FishReward = 0;
};

struct KittyFishQuestConfigSO {
    /// The tiles of one tier that must be turned to win it.
    static constexpr int MiniGameMatchCount = 3;

    uint8_t MaxStage = 3;
    int MiniGameTileCount = 12;
    std::vector<KittyFishQuestStageEntry> Stages{{5, 100, 150, 200}, {7, 100, 200, 500}, {10, 200, 500, 1000}};

    /// 5 for a quest stage without a row.
    int GetRequiredLevels(uint8_t stage) const;
    /// 0 for a quest stage without a row.
    int GetReward(uint8_t stage, MiniGameRewardTier tier) const;
};

/// Five coins, four bags and three fish, as far as `count` tiles go (any more are coins), shuffled.
std::vector<MiniGameRewardTier> MakeShuffledTileLayout(int count, Random& random);

void from_json(const Json& json, KittyFishQuestStageEntry& entry);
void from_json(const Json& json, KittyFishQuestConfigSO& config);

} // namespace wf
