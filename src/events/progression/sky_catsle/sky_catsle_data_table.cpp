/*
 * Reads the castle's floors from JSON into a map sorted by key, and looks them up there.
 */
#include "events/progression/sky_catsle/sky_catsle_data_table.h"

#include "core/data/config.h"

namespace wf {

static void from_json(const Json& json, SkyCatsleData& floor) {
    Config::Read(json, "Level", floor.Level);
    Config::Read(json, "IsCheckPoint", floor.IsCheckPoint);
    Config::Read(json, "RewardContainer", floor.RewardContainer);
}

static void from_json(const Json& json, SkyCatsleDataTableSO& table) {
    for (const Json& entry : json.at("Table")) {
        // The key is checked as an int before it is narrowed: unchecked, 256 would wrap to 0 and
        // replace the ground. A repeated key overwrites the earlier floor.
        const int key = entry.at("Key").get<int>();
        if (key < 0 || key > 255)
            throw std::invalid_argument("A floor's key is a number of 0 to 255");
        table.Table[static_cast<uint8_t>(key)] = entry.at("Value").get<SkyCatsleData>();
    }
}

std::optional<SkyCatsleDataTableSO> SkyCatsleDataTableSO::Load() {
    return Config::Load<SkyCatsleDataTableSO>("SkyCatsleDataTable");
}

// The pointer leads into the table's own map, so it must not outlive the table.
const SkyCatsleData* SkyCatsleDataTableSO::Find(uint8_t key) const {
    const auto found = Table.find(key);
    return found == Table.end() ? nullptr : &found->second;
}

} // namespace wf
