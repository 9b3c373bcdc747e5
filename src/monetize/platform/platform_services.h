// Starts the outside services that the game reports to, and answers whether each is up.
// PENDING(monetize): their settings and completion callbacks.
#pragma once

#include "platform/sdk/backend.h"
#include "platform/sdk/sdk.h"

namespace wf {

template <class Service>
struct PlatformSdk {
    static void Initialize() { Services::Get<Service>().Start(); }
    static bool Initialized() { return Services::Get<Service>().IsStarted(); }
};

using PlatformMax = PlatformSdk<AdMediation>;
using PlatformSingular = PlatformSdk<Attribution>;
using PlatformGameAnalytics = PlatformSdk<GameAnalytics>;

class PlatformFirebase {
public:
    static void Initialize() {
        Services::Get<Backend>().CheckDependencies(
            [](DependencyStatus status) { _initialized = status == DependencyStatus::Available; });
    }
    static bool Initialized() { return _initialized; }

private:
    static inline bool _initialized = false;
};

} // namespace wf
