// The piggy bank, which gathers gold with every clear. It is locked: it shows nothing, and play leaves it untouched.
#pragma once

#include "core/manager.h"

namespace wf {

class PiggyBankManager final : public ContentManager {
public:
    void OnLevelClear() {}
    /// The last clear added gold.
    bool DidAccumulateThisRound() const { return false; }
};

} // namespace wf
