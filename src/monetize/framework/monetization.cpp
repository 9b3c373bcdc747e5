/*
 * Reads the shared monetisation switches from the config and publishes them as static values. Load
 * builds a setting from its defaults and the file; Configure puts one into force.
 */
#include "monetize/framework/monetization.h"

#include "core/data/config.h"

namespace wf {

MonetizationSettingSO MonetizationSettingSO::Load() {
    MonetizationSettingSO setting;
    const Json file = Config::Load<Json>("MonetizationSetting").value_or(Json::object());
    Config::Read(file, "AdsSetting", setting.AdsSetting);
    Config::Read(file, "UseNetworkValidate", setting.UseNetworkValidate);
    Config::Read(file, "IsActivate", setting.IsActivate);
    if (file.contains("IAPSetting")) {
        // The file holds only the name of a second asset; if that cannot be loaded, the empty
        // default stays.
        if (std::optional<IAPSettingSO> iap = Config::Load<IAPSettingSO>(file["IAPSetting"].get<std::string>()))
            setting.IAPSetting = std::move(*iap);
    }
    return setting;
}

void Monetization::Configure(const MonetizationSettingSO& setting) {
    Settings = setting;
    // Copies, so changing Settings later does not move these two switches.
    UseNetworkValidate = setting.UseNetworkValidate;
    IsActivate = setting.IsActivate;
}

} // namespace wf
