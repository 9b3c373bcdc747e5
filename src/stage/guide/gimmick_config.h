// Which gimmick each tutorial stage introduces: assets/config/GimmickConfig.json.
#pragma once

#include "engine/base/json_fwd.h"

#include <string>
#include <vector>

namespace wf {

struct GimmickConfigSO {
    struct GimmickInfo {
        int Level = 0;
        /// Its texts are "Guide/<Name>" and "Guide/<Name>Desc", its demonstration the template "GimmickInfo_<Name>".
        std::string Name;
    };

    std::vector<GimmickInfo> GimmicksInfo;

    /// Null for a stage that introduces nothing.
    const GimmickInfo* Get(int level) const;
};

void from_json(const Json& json, GimmickConfigSO& config);

} // namespace wf
