// The two switches of the money-making side, with the settings that both the ads and the store read, and delayed calls
// that outlive every scene.
#pragma once

#include "engine/base/event.h"
#include "engine/routine/task.h"
#include "monetize/ads/ads_setting.h"

#include <optional>

namespace wf {

struct MonetizationSettingSO {
    std::optional<AdsSettingSO> AdsSetting;
    /// The store waits for a passed connectivity check, and so do ad loads.
    bool UseNetworkValidate = true;
    /// Off, no ad is shown and nothing is sold.
    bool IsActivate = true;
};

/// Reads assets/config/MonetizationSetting.json; nothing when it is missing.
std::optional<MonetizationSettingSO> LoadMonetizationSetting();

class Monetization {
public:
    static void Configure(MonetizationSettingSO setting);

    static bool IsActivate() { return _isActivate; }
    static bool UseNetworkValidate() { return _useNetworkValidate; }
    static const MonetizationSettingSO& Settings() { return _settings; }

private:
    static inline bool _isActivate = false;
    static inline bool _useNetworkValidate = false;
    static inline MonetizationSettingSO _settings;
};

/// Runs an action after some seconds of game time, on a hidden object of its own. The action never runs inside the
/// call that asks for it, and one that throws stops no other.
class Executor {
public:
    using RunHandle = std::optional<Task<>>;

    /// Nothing for no action.
    static RunHandle CallDelayExecute(float delaySeconds, Action process);
    static void CancelDelayExecute(const RunHandle& handle);
    static void CancelAllDelayExecute();
    /// Creates the runner, if there is none.
    static void Initialize();

private:
    static inline std::vector<Task<>> _runs;
};

} // namespace wf
