// The UFO race's configuration, from config/UFORaceConfig.json: how many race stages and racers, and per race stage
// the wins to reach and the reward.
#pragma once

#include "collection/rewards/phased_reward_container.h"

#include <map>
#include <optional>

namespace wf {

struct UFORaceStageInfo {
    int TargetWins = 3;
    PhasedRewardContainer RewardContainer;
};

struct UFORaceConfigSO {
    /// Null when the file is missing or malformed.
    static std::optional<UFORaceConfigSO> Load();

    uint8_t MaxStageCount = 3;
    /// Racers in race stage 0, the player included; each later stage has one fewer.
    uint8_t MaxPlayerCount = 5;
    /// For reading the race's guide the first time.
    PhasedRewardContainer GuideRewardContainer;
    std::map<uint8_t, UFORaceStageInfo> StageMap;

    /// 3 for a stage that has no entry.
    int GetTargetWins(uint8_t stage) const;
    std::vector<CollectorItem> GetStageRewards(uint8_t stage) const;
    std::vector<CollectorItem> GetGuideRewards() const { return GuideRewardContainer.GetFinalRewards(); }
};

} // namespace wf
