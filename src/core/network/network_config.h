// What the connectivity checks probe, and how patiently: assets/config/NetworkConfig.json.
#pragma once

#include <string>
#include <vector>

namespace wf {

struct NetworkConfigSO {
    /// The file's values, or these defaults when it cannot be read.
    static const NetworkConfigSO& Instance();

    /// The pause in milliseconds that follows one of `delay`.
    int NextDelay(int delay) const;

    std::vector<std::string> HttpUrls{"https://example.com"};
    /// In seconds, for one request and for the whole check.
    float HttpTimeout = 3;
    std::vector<std::string> PingHosts{"9.9.9.9"};
    /// In milliseconds, like the two intervals.
    int PingTimeout = 3000;
    int BaseRetryInterval = 100;
    int MaxRetryInterval = 5000;
    float RetryBackoffMultiplier = 1.5f;
    bool IsVerboseLog = false;
};

} // namespace wf
