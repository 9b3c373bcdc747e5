/*
 * Reads the race's settings from JSON and answers lookups by race stage. A stage without an entry
 * gets a target of three wins and an empty reward list, so callers needn't check for it.
 */
#include "events/competitive/ufo_race/ufo_race_config.h"

#include "core/data/config.h"

namespace wf {

void from_json(const Json& json, UFORaceStageInfo& info) {
    Config::Read(json, "TargetWins", info.TargetWins);
    Config::Read(json, "RewardContainer", info.RewardContainer);
}

void from_json(const Json& json, UFORaceConfigSO& config) {
    Config::Read(json, "MaxStageCount", config.MaxStageCount);
    Config::Read(json, "MaxPlayerCount", config.MaxPlayerCount);
    Config::Read(json, "GuideRewardContainer", config.GuideRewardContainer);
    if (json.contains("StageMap")) {
        for (const Json& entry : json.at("StageMap")) {
            const int key = entry.at("Key").get<int>();
            // The range is checked while the key is still an int: cast to uint8_t first, 256 would
            // wrap to 0 and overwrite that stage.
            if (key < 0 || key > 255)
                throw std::invalid_argument("A race stage is a number of 0 to 255");
            // Assignment lets a later entry with the same key replace the earlier one.
            config.StageMap[static_cast<uint8_t>(key)] = entry.at("Value").get<UFORaceStageInfo>();
        }
    }
}

std::optional<UFORaceConfigSO> UFORaceConfigSO::Load() {
    return Config::Load<UFORaceConfigSO>("UFORaceConfig");
}

int UFORaceConfigSO::GetTargetWins(uint8_t stage) const {
    const auto found = StageMap.find(stage);
    return found == StageMap.end() ? 3 : found->second.TargetWins;
}

std::vector<CollectorItem> UFORaceConfigSO::GetStageRewards(uint8_t stage) const {
    const auto found = StageMap.find(stage);
    return found == StageMap.end() ? std::vector<CollectorItem>{} : found->second.RewardContainer.GetFinalRewards();
}

} // namespace wf
