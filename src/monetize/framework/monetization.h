// The switches of the monetisation kit that the ads and the store share, read from
// assets/config/MonetizationSetting.json.
//
//     if (!Monetization::IsActivate) return;   // no purchase, no restore, default prices
#pragma once

#include "monetize/iap/iap_settings.h"

#include <string>

namespace wf {

struct MonetizationSettingSO {
    /// The name of the ads' settings asset under assets/config.
    std::string AdsSetting = "AdsSetting";
    IAPSettingSO IAPSetting;
    /// The store comes up only after a connectivity check has passed.
    bool UseNetworkValidate = true;
    bool IsActivate = true;

    /// The file's values; the defaults above, with an empty product list, where it cannot be read.
    static MonetizationSettingSO Load();
};

struct Monetization {
    static inline bool IsActivate = true;
    static inline bool UseNetworkValidate = true;
    /// The settings in force, from Configure on.
    static inline MonetizationSettingSO Settings;

    static void Configure(const MonetizationSettingSO& setting);
};

} // namespace wf
