// The sky castle, a tower climbed one stage at a time. It is locked: it shows nothing, and play leaves it untouched.
#pragma once

#include "core/manager.h"
#include "core/schedule/schedule_config.h"

namespace wf {

class SkyCatsleManager final : public ContentManager {
public:
    bool IsPlaying() const { return false; }
    bool IsStreak() const { return false; }
    ContentPeriod CurrentPeriod() const { return ContentPeriod::A; }
    std::string CurrentConcept() const {
        return ScheduleConfig() ? ScheduleConfig()->SkyCatsle.GetCurrentConcept() : "";
    }

    void GameClear() {}
    void GameFail() {}
};

} // namespace wf
