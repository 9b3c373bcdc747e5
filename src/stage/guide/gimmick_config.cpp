/*
 * Fills the list from JSON in file order and searches it from the front, so the first of two
 * entries for one level wins.
 */
#include "stage/guide/gimmick_config.h"

#include "engine/base/json.h"

namespace wf {

const GimmickConfigSO::GimmickInfo* GimmickConfigSO::Get(int level) const {
    const auto found = std::ranges::find(GimmicksInfo, level, &GimmickInfo::Level);
    // Points into the vector, so it holds until the list changes.
    return found == GimmicksInfo.end() ? nullptr : &*found;
}

void from_json(const Json& json, GimmickConfigSO& config) {
    for (const Json& entry : json.at("GimmicksInfo"))
        config.GimmicksInfo.push_back({entry.at("Level").get<int>(), entry.at("Name").get<std::string>()});
}

} // namespace wf
