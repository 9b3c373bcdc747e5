// A reward that may change with the state of other features: a list of layers, some always in force, others only while
// a condition holds (today: while the card collection runs), and a layer may stand instead of the others rather than
// add to them. Nothing is cached, so the same container pays differently before, during and after a card season.
//
//     {"Layers": [{"Rewards": [{"Type": "Currency", "Amount": 100}]},
//                 {"Mode": "Add", "UnlockType": "CardCollection", "Rewards": [{"Type": "CardPackBlue", "Amount": 1}]}]}
#pragma once

#include "core/enums/reward_enums.h"
#include "engine/base/json_fwd.h"

#include <vector>

namespace wf {

enum class RewardMode { Add, Replace };
WF_ENUM_NAMES(RewardMode, Add, Replace);

enum class RewardUnlockType {
    Default,        ///< always in force
    CardCollection, ///< while the card collection runs for this player
    Example,        ///< never in force: for trying a layer out in the data
};
WF_ENUM_NAMES(RewardUnlockType, Default, CardCollection, Example);

struct RewardLayer {
    RewardMode Mode = RewardMode::Add;
    RewardUnlockType UnlockType = RewardUnlockType::Default;
    std::vector<CollectorItem> Rewards;
};

class PhasedRewardContainer {
public:
    /// In the order of the data; the first Replace layer in force is the one that replaces.
    std::vector<RewardLayer> Layers;

    /// One item for each type of reward, of the layers in force now. Empty when none is.
    std::vector<CollectorItem> GetFinalRewards() const;
    static bool IsConditionMet(RewardUnlockType type);
    /// Sums the amounts of each type, in the order of its first appearance. The profile groups are dropped.
    static std::vector<CollectorItem> SimplifyRewards(const std::vector<CollectorItem>& rewards);
};

void from_json(const Json& json, RewardLayer& layer);
void from_json(const Json& json, PhasedRewardContainer& container);

} // namespace wf
