/*
 * Fills the support settings from JSON and keeps them in a static built on the first Get; if the
 * load yields nothing, every field is an empty string.
 */
#include "lobby/settings/support_config.h"

#include "core/data/config.h"

namespace wf {

void from_json(const Json& json, SupportConfig& config) {
    Config::Read(json, "SupportAddress", config.SupportAddress);
    Config::Read(json, "PrivacyPolicyUrl", config.PrivacyPolicyUrl);
    Config::Read(json, "DeveloperAccessCode", config.DeveloperAccessCode);
}

const SupportConfig& SupportConfig::Get() {
    static const SupportConfig config = Config::Load<SupportConfig>("SupportConfig").value_or(SupportConfig{});
    return config;
}

} // namespace wf
