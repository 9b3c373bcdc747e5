// Where the game sends a player for help or for its privacy policy, and the code of its developer panels.
#pragma once

#include <string>

namespace wf {

struct SupportConfig {
    std::string SupportAddress;
    /// The language's suffix ("-kr", "-jp", "-en") goes right after it.
    std::string PrivacyPolicyUrl;
    /// Seven digits. It is compared, never shown or logged.
    std::string DeveloperAccessCode;

    /// Read once from the config file "SupportConfig".
    static const SupportConfig& Get();
};

} // namespace wf
