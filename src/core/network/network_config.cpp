/*
 * Reads the connectivity settings from JSON once, at the first call of Instance(), and shares that
 * one constant copy for the rest of the run.
 */
#include "core/network/network_config.h"

#include "core/data/config.h"
#include "engine/base/math.h"

namespace wf {

static void from_json(const Json& json, NetworkConfigSO& config) {
    Config::Read(json, "httpUrls", config.HttpUrls);
    Config::Read(json, "httpTimeout", config.HttpTimeout);
    Config::Read(json, "pingHosts", config.PingHosts);
    Config::Read(json, "pingTimeout", config.PingTimeout);
    Config::Read(json, "baseRetryInterval", config.BaseRetryInterval);
    Config::Read(json, "maxRetryInterval", config.MaxRetryInterval);
    Config::Read(json, "retryBackoffMultiplier", config.RetryBackoffMultiplier);
    Config::Read(json, "isVerboseLog", config.IsVerboseLog);
}

const NetworkConfigSO& NetworkConfigSO::Instance() {
    static const NetworkConfigSO instance = [] {
        const std::optional<NetworkConfigSO> loaded = Config::Load<NetworkConfigSO>("NetworkConfig");
        if (!loaded)
            Log::Error("NetworkConfig를 찾을 수 없습니다. Resources 폴더에 NetworkConfig가 있는지 확인하세요.");
        return loaded.value_or(NetworkConfigSO{});
    }();
    return instance;
}

int NetworkConfigSO::NextDelay(int delay) const {
    // The cap comes after the multiplication: with the defaults, 100 gives 150, while 4000 gives
    // 5000 rather than 6000. A delay of 0 stays 0, so a series of retries has to start above it.
    return std::min(MaxRetryInterval, RoundToInt(static_cast<float>(delay) * RetryBackoffMultiplier));
}

} // namespace wf
