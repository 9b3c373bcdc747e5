// The competition, a race against simulated opponents. It is locked: it shows nothing, and play leaves it untouched.
#pragma once

#include "core/manager.h"
#include "core/schedule/schedule_config.h"

namespace wf {

class CompetitionManager final : public ContentManager {
public:
    bool IsRunning() const { return false; }
    ContentPeriod CurrentPeriod() const { return ContentPeriod::A; }
    std::string CurrentConcept() const {
        return ScheduleConfig() ? ScheduleConfig()->Competition.GetCurrentConcept() : "";
    }

    void SyncOnLaunch() {}
    void OnStageChanged(int /*stage*/) {}
    void OnStageResult(bool /*cleared*/) {}
};

} // namespace wf
