/*
 * Answers what each stage asks and pays, from data read out of JSON, and deals the mini-game's
 * tiles.
 */
#include "events/progression/kitty_fish_quest/kitty_fish_quest_config.h"

#include "core/data/config.h"
#include "engine/base/random.h"

#include <algorithm>

namespace wf {
namespace {

constexpr int kCoinTiles = 5;
constexpr int kBagTiles = 4;
constexpr int kFishTiles = 3;

} // namespace

// A stage past the end of the list gets the entry type's default, whereas GetReward gives 0.
int KittyFishQuestConfigSO::GetRequiredLevels(uint8_t stage) const {
    return stage < Stages.size() ? Stages[stage].RequiredLevels : KittyFishQuestStageEntry{}.RequiredLevels;
}

int KittyFishQuestConfigSO::GetReward(uint8_t stage, MiniGameRewardTier tier) const {
    if (stage >= Stages.size())
        return 0;
    const KittyFishQuestStageEntry& entry = Stages[stage];
    switch (tier) {
    case MiniGameRewardTier::Coin:
        return entry.CoinReward;
    case MiniGameRewardTier::Bag:
        return entry.BagReward;
    case MiniGameRewardTier::Fish:
        return entry.FishReward;
    }
    return 0;
}

// Starts with all coins, overwrites the slots after the first five with bags, then fish, and
// shuffles. With 16 tiles, slots 5 to 8 become bags and 9 to 11 fish, leaving 9 coins. A small
// count loses fish first: 7 tiles give 5 coins and 2 bags. Zero or less gives an empty layout.
std::vector<MiniGameRewardTier> MakeShuffledTileLayout(int count, Random& random) {
    std::vector<MiniGameRewardTier> layout(std::max(count, 0), MiniGameRewardTier::Coin);
    for (int i = kCoinTiles; i < std::min(count, kCoinTiles + kBagTiles + kFishTiles); ++i)
        layout[i] = i < kCoinTiles + kBagTiles ? MiniGameRewardTier::Bag : MiniGameRewardTier::Fish;
    random.Shuffle(layout);
    return layout;
}

void from_json(const Json& json, KittyFishQuestStageEntry& entry) {
    Config::Read(json, "RequiredLevels", entry.RequiredLevels);
    Config::Read(json, "CoinReward", entry.CoinReward);
    Config::Read(json, "BagReward", entry.BagReward);
    Config::Read(json, "FishReward", entry.FishReward);
}

void from_json(const Json& json, KittyFishQuestConfigSO& config) {
    Config::Read(json, "MaxStage", config.MaxStage);
    Config::Read(json, "MiniGameTileCount", config.MiniGameTileCount);
    Config::Read(json, "Stages", config.Stages);
}

} // namespace wf
