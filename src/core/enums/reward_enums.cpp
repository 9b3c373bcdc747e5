/*
 * Parses one reward; assigning the whole item first resets Amount and Profile to defaults before
 * the optional reads.
 */
#include "core/enums/reward_enums.h"

#include "core/data/config.h"

namespace wf {

void from_json(const Json& json, CollectorItem& item) {
    item = {Config::ToEnum<CollectorItemType>(json.at("Type"))};
    Config::Read(json, "Amount", item.Amount);
    Config::Read(json, "Profile", item.Profile);
}

} // namespace wf
