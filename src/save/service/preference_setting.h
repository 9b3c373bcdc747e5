// How the preference service is set up: its files, and when they are read and written.
#pragma once

#include "engine/base/json_fwd.h"

#include <string>
#include <vector>

namespace wf::Preference {

struct PreferenceFileInfo {
    /// The file's name in the data folder, as it stands.
    std::string PreferenceFileName;
    bool IsEncrypt = false;
};

struct PreferenceSettingSO {
    bool SaveUseThread = true;
    /// Every file starts empty, whatever is stored.
    bool ClearOnSaves = false;
    /// Every file is read at start-up instead of on first use.
    bool AutoLoad = false;
    /// Seconds between periodic saves; 0 or less for none.
    float AutoSaveInterval = 0;
    std::vector<PreferenceFileInfo> PreferenceFileInfos{};
};

void from_json(const Json& json, PreferenceFileInfo& info);
void from_json(const Json& json, PreferenceSettingSO& setting);

} // namespace wf::Preference
