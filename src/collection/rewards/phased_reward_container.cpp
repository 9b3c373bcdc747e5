/*
 * Works out what a layered reward pays at this moment. GetFinalRewards keeps the layers whose
 * condition holds, lets a Replace layer push out the permanent ones, and hands the collected items
 * to SimplifyRewards, which merges them by type. The from_json functions fill the layers from the
 * data.
 */
#include "collection/rewards/phased_reward_container.h"

#include "collection/cards/card_manager.h"
#include "core/data/config.h"
#include "core/def.h"
#include "core/main.h"
#include "save/prefs.h"
#include "save/records/play_prefs.h"

#include <algorithm>

namespace wf {

std::vector<CollectorItem> PhasedRewardContainer::GetFinalRewards() const {
    // Holds pointers into Layers, which stay valid because nothing here changes that list.
    std::vector<const RewardLayer*> inForce;
    for (const RewardLayer& layer : Layers) {
        if (IsConditionMet(layer.UnlockType))
            inForce.push_back(&layer);
    }
    const auto replacement = std::ranges::find(inForce, RewardMode::Replace, &RewardLayer::Mode);

    std::vector<CollectorItem> rewards;
    const auto take = [&rewards](const RewardLayer* layer) {
        rewards.insert(rewards.end(), layer->Rewards.begin(), layer->Rewards.end());
    };
    if (replacement == inForce.end()) {
        std::ranges::for_each(inForce, take);
    } else {
        // The replacement stands for every layer that is always there, but not for those of a running feature.
        take(*replacement);
        for (const RewardLayer* layer : inForce) {
            // With permanent layers A and B, B being Replace, and a card layer C in force, the
            // result is B and C. A second permanent Replace layer is dropped like A. The
            // replacement's items come first, wherever it stood in the data.
            if (layer != *replacement && layer->UnlockType != RewardUnlockType::Default)
                take(layer);
        }
    }
    return SimplifyRewards(rewards);
}

bool PhasedRewardContainer::IsConditionMet(RewardUnlockType type) {
    switch (type) {
    case RewardUnlockType::Default:
        return true;
    case RewardUnlockType::CardCollection:
        // The stage is tested first, so the card manager is not asked about the season before the
        // player has reached the reveal level.
        return Prefs::Get<PlayPrefs>().Stage.Value() >= Def::LEVEL_CARD_REVEAL &&
               Main::Card().GetSeasonStatus() == CardSeasonStatus::Active;
    default:
        return false;
    }
}

std::vector<CollectorItem> PhasedRewardContainer::SimplifyRewards(const std::vector<CollectorItem>& rewards) {
    std::vector<CollectorItem> merged;
    // Currency 100, CardPackBlue 1 and Currency 50 become Currency 150 and CardPackBlue 1.
    for (const CollectorItem& item : rewards) {
        const auto same = std::ranges::find(merged, item.Type, &CollectorItem::Type);
        if (same == merged.end())
            merged.push_back({item.Type, item.Amount, ProfileGroup::None});
        else
            same->Amount += item.Amount;
    }
    return merged;
}

void from_json(const Json& json, RewardLayer& layer) {
    // A layer may leave out Mode and UnlockType; it then stays a permanent Add layer.
    Config::Read(json, "Mode", layer.Mode);
    Config::Read(json, "UnlockType", layer.UnlockType);
    Config::Read(json, "Rewards", layer.Rewards);
}

void from_json(const Json& json, PhasedRewardContainer& container) {
    Config::Read(json, "Layers", container.Layers);
}

} // namespace wf
