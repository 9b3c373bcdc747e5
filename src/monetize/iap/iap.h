// The store, as the game sees it.
// PENDING(monetize): the catalogue and purchases.
#pragma once

#include "platform/sdk/sdk.h"

namespace wf {

struct IAP {
    static void ManuallyInitialize() { Services::Get<Store>().Start(); }
    static bool IsInitialized() { return Services::Get<Store>().IsStarted(); }
};

} // namespace wf
