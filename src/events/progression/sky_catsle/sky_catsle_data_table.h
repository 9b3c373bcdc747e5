// The floors of the sky castle, from the ground up: assets/config/SkyCatsleDataTable.json.
//
//     {"Table": [{"Key": 0, "Value": {"Level": 0}},
//                {"Key": 1, "Value": {"Level": 3, "RewardContainer": {"Layers": [{"Rewards": [...]}]}}}, ...]}
//
// Keys and levels rise together, key 0 is the ground, and the top floor stands at the climb's cap.
#pragma once

#include "collection/rewards/phased_reward_container.h"

#include <map>
#include <optional>

namespace wf {

/// One floor: the climb at which it is reached, whether a loss above it falls back to it, and what its box pays.
struct SkyCatsleData {
    uint8_t Level = 0;
    bool IsCheckPoint = false;
    PhasedRewardContainer RewardContainer;
};

struct SkyCatsleDataTableSO {
    /// Null, and logged, when the file cannot be read.
    static std::optional<SkyCatsleDataTableSO> Load();

    std::map<uint8_t, SkyCatsleData> Table;

    const SkyCatsleData* Find(uint8_t key) const;
};

} // namespace wf
