// The smelt festival, which rewards winning streaks. It is locked: it shows nothing, and play leaves it untouched.
#pragma once

#include "core/manager.h"

namespace wf {

class SmeltFestivalManager final : public ContentManager {
public:
    bool IsPlaying() const { return false; }
    float XPMultiplier() const { return 1; }

    void OnStageClear() {}
    void OnStageFail() {}
    void OnContinuePurchase() {}
};

} // namespace wf
