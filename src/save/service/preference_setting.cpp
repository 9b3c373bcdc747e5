#include "save/service/preference_setting.h"

#include "core/data/config.h"

namespace wf::Preference {

void from_json(const Json& json, PreferenceFileInfo& info) {
    json.at("PreferenceFileName").get_to(info.PreferenceFileName);
    Config::Read(json, "IsEncrypt", info.IsEncrypt);
}

void from_json(const Json& json, PreferenceSettingSO& setting) {
    Config::Read(json, "SaveUseThread", setting.SaveUseThread);
    Config::Read(json, "ClearOnSaves", setting.ClearOnSaves);
    Config::Read(json, "AutoLoad", setting.AutoLoad);
    Config::Read(json, "AutoSaveInterval", setting.AutoSaveInterval);
    Config::Read(json, "PreferenceFileInfos", setting.PreferenceFileInfos);
}

} // namespace wf::Preference
