// The journey: a row of countries, each with a hungry cat. Clearing stages earns fish; a cat that has eaten all it
// needs completes its country, which opens the next one and pays the country's rewards.
//
// Both files are read once a run. The requirement that a country had when the journey was first shown in this run
// stays with it (see CheckCurrentState), so that a change of the data never moves the goal under the player's feet.
#pragma once

#include "collection/rewards/phased_reward_container.h"
#include "core/stage/stage_enums.h"

#include <map>
#include <string>
#include <vector>

namespace wf {

class MetaPrefs;

/// One country.
struct MetaInfo {
    /// From 0, without gaps: the tab steps through the row by adding 1.
    int Index = 0;
    /// The key of its name in the "General" strings.
    std::string Country;
    /// The fish its cat needs.
    int Max = 0;
    /// Another requirement for the countries that were not in progress when the journey was first shown; 0 for none.
    int newMax = 0;
    /// The template of its scenery, with the cat somewhere in it and a child "MetaBalloon".
    std::string Prefab;
    /// The cat's skin.
    ColorType CatColor = ColorType::White;
    /// Keeps Max for the rest of the run. Never saved.
    bool UpdateStage = false;

    int GetMax() const;
    void CheckCurrentState() { UpdateStage = true; }
    bool IsComplete(const MetaPrefs& prefs) const;
};

/// The file "MetaConfig".
class MetaConfigSO {
public:
    std::vector<MetaInfo> Infos;

    /// Null when the file is missing or broken.
    static MetaConfigSO* Loaded();

    int Count() const { return static_cast<int>(Infos.size()); }
    MetaInfo* Get(int index);
    /// The first country whose cat has eaten less than its Max, else the last one. Null for an empty row.
    MetaInfo* GetCurrentProgressMeta(const MetaPrefs* prefs);
    /// Fixes the requirement of the country in progress, once a run.
    void FixCurrentRequirement(const MetaPrefs& prefs);
    /// A country opens once the one before it is complete; the first has none before it.
    bool IsUnlock(int index, const MetaPrefs& prefs);
};

/// What a country pays at its completion.
struct MettaRewardData {
    PhasedRewardContainer RewardContainer;
};

/// The file "MettaRewardDataTable", by the country's Index.
class MettaRewardDataTableSO {
public:
    std::map<uint8_t, MettaRewardData> Table;

    static const MettaRewardDataTableSO* Loaded();
    /// Empty for a country that has no entry.
    std::vector<CollectorItem> RewardsOf(int index) const;
};

} // namespace wf
