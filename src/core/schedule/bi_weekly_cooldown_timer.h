// Turns a live event's schedule entry and the clock into its present period. Despite its name it serves every repeat
// rule.
#pragma once

#include "core/schedule/schedule_config.h"

namespace wf {

class BiWeeklyCooldownTimer {
public:
    /// Without an entry the period is the UTC day.
    void Configure(const std::optional<ContentScheduleEntry>& entry) { _entry = entry; }
    /// Works the period out afresh.
    void Initialize();
    /// A themed event lasts as long as its concept does: from now on each period worked out is the present concept's
    /// run, also when the timer works it out afresh by itself. The schedule must outlive the timer.
    void FollowConcepts(const EventSchedule& schedule) { _concepts = &schedule; }
    /// Replaces the bounds only, until the period is next worked out.
    void OverridePeriod(UnixPeriod period) { _period = period; }

    int64_t PeriodStartTime() const { return _period.Start; }
    int64_t PeriodEndTime() const { return _period.End; }
    ContentPeriod CurrentPeriod() const { return _currentPeriod; }
    /// Whether a run that began then belongs to an earlier period.
    bool NeedsReset(int64_t lastStartTime) const { return lastStartTime < _period.Start; }
    /// "01d 05h" or "03h 07m". A period that is over, or not begun as the clock was turned back, is first replaced by
    /// the entry's present one.
    std::string GetRemainingTime();

private:
    UnixPeriod _period;
    ContentPeriod _currentPeriod = ContentPeriod::A;
    std::optional<ContentScheduleEntry> _entry;
    const EventSchedule* _concepts = nullptr;
};

} // namespace wf
