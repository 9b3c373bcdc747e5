// The lucky pass, a monthly track of free and premium rewards.
// It is locked: it shows nothing, and play leaves it untouched.
#pragma once

#include "core/enums/content_enums.h"
#include "core/manager.h"
#include "engine/base/event.h"
#include "engine/routine/task.h"

namespace wf {

struct StageData;

class LuckyPassManager final : public ContentManager {
public:
    wf::LuckyPassType LuckyPassType() const { return wf::LuckyPassType::LuckyPass; }
    /// Loads the month's theme; false when there is none.
    Task<bool> LoadResourceSOAsync() { co_return false; }
    /// Whether the player has come far enough to be offered the pass.
    bool ValidateStageLevel() const { return false; }
    /// Credits a cleared stage.
    void ValidateLuckyPassProcess(const StageData&) {}
    /// Whether rewards of a month are waiting to be claimed.
    bool HasUnclaimedRewards() const { return false; }

    Event<> OnLuckyResourceLoaded;
};

} // namespace wf
