/*
 * Reads the journey's two data files and answers what a country needs, whether it is full, which
 * one is in progress and what it pays. Each file is kept as one shared copy for the run, while
 * progress comes in through MetaPrefs. FixCurrentRequirement marks a country in that shared copy,
 * and from then on GetMax, and with it IsComplete and IsUnlock, go by its Max.
 */
#include "lobby/journey/meta_config.h"

#include "core/data/config.h"
#include "save/records/meta_prefs.h"

#include <algorithm>

namespace wf {

int MetaInfo::GetMax() const {
    if (UpdateStage)
        return Max;
    // With Max 50 and newMax 30 an unmarked country needs 30 and a marked one 50; with newMax 0
    // both need 50.
    return newMax > 0 && newMax != Max ? newMax : Max;
}

bool MetaInfo::IsComplete(const MetaPrefs& prefs) const {
    return prefs.GetProgress(Index) >= GetMax();
}

void from_json(const Json& json, MetaInfo& info) {
    Config::Read(json, "Index", info.Index);
    Config::Read(json, "Country", info.Country);
    Config::Read(json, "Max", info.Max);
    Config::Read(json, "newMax", info.newMax);
    Config::Read(json, "Prefab", info.Prefab);
    Config::Read(json, "CatColor", info.CatColor);
}

void from_json(const Json& json, MetaConfigSO& config) {
    Config::Read(json, "Infos", config.Infos);
}

MetaConfigSO* MetaConfigSO::Loaded() {
    // The first call reads the file and its result is kept, a failure included, so a missing file
    // is not tried again. The copy is not const because the UpdateStage marks are written into it.
    static std::optional<MetaConfigSO> config = Config::Load<MetaConfigSO>("MetaConfig");
    return config ? &*config : nullptr;
}

MetaInfo* MetaConfigSO::Get(int index) {
    // Searches by the Index field, so the order in the file does not matter; of two equal ones the
    // first wins. The pointer leads into Infos and holds only while that vector is unchanged.
    const auto found = std::ranges::find(Infos, index, &MetaInfo::Index);
    return found == Infos.end() ? nullptr : &*found;
}

MetaInfo* MetaConfigSO::GetCurrentProgressMeta(const MetaPrefs* prefs) {
    if (!prefs || Infos.empty())
        return nullptr;
    for (int index = 0; index < Count(); ++index) {
        // The raw Max on purpose: a country finished at its smaller newMax is taken up again after a restart.
        if (MetaInfo* info = Get(index); info && prefs->GetProgress(index) < info->Max)
            return info;
    }
    return Get(Count() - 1);
}

void MetaConfigSO::FixCurrentRequirement(const MetaPrefs& prefs) {
    // One mark anywhere ends the matter for the run: a country reached later is not marked.
    if (Infos.empty() || std::ranges::any_of(Infos, &MetaInfo::UpdateStage))
        return;
    if (MetaInfo* current = GetCurrentProgressMeta(&prefs))
        current->CheckCurrentState();
}

bool MetaConfigSO::IsUnlock(int index, const MetaPrefs& prefs) {
    const MetaInfo* previous = Get(index - 1);
    return !previous || previous->IsComplete(prefs);
}

void from_json(const Json& json, MettaRewardData& data) {
    Config::Read(json, "RewardContainer", data.RewardContainer);
}

void from_json(const Json& json, MettaRewardDataTableSO& table) {
    for (const Json& entry : json.at("Table")) {
        // Checked before the narrowing to a byte, which would turn 256 into 0 and overwrite
        // another country's entry.
        const int key = entry.at("Key").get<int>();
        if (key < 0 || key > 255)
            throw std::invalid_argument("A journey reward's key is a country of 0 to 255");
        table.Table[static_cast<uint8_t>(key)] = entry.at("Value").get<MettaRewardData>();
    }
}

const MettaRewardDataTableSO* MettaRewardDataTableSO::Loaded() {
    static const std::optional<MettaRewardDataTableSO> table =
        Config::Load<MettaRewardDataTableSO>("MettaRewardDataTable");
    return table ? &*table : nullptr;
}

std::vector<CollectorItem> MettaRewardDataTableSO::RewardsOf(int index) const {
    // The same narrowing is guarded here: -1 would otherwise look up country 255.
    const auto found = index >= 0 && index <= 255 ? Table.find(static_cast<uint8_t>(index)) : Table.end();
    return found == Table.end() ? std::vector<CollectorItem>{} : found->second.RewardContainer.GetFinalRewards();
}

} // namespace wf
