/*
 * Works out the period an event is in, as Unix seconds, from its schedule entry and the UTC clock.
 * The entry is set first, then the repeat rule picks one of four ways to find the bounds, and a
 * followed concept schedule replaces them at the end. Asking for the remaining time repeats this
 * by itself once the clock has left the period.
 */
#include "core/schedule/bi_weekly_cooldown_timer.h"

#include "core/schedule/calendar.h"

#include <algorithm>

namespace wf {
namespace {

// A biweekly rhythm with a single active day rests for 13 days, which fits in this reach. The
// limit also ends the search when an entry's days never change state.
constexpr int kWeeklyReachDays = 14;

UnixPeriod Between(DateTime start, DateTime end) {
    return {start.ToUnixSeconds(), end.ToUnixSeconds()};
}

// Takes the slot date, so the first of a month still counts as the old month until the reset hour.
// With a reset at 12, 1 June 05:00 has the slot date 31 May and gives 1 May 12:00 to 1 June 12:00.
UnixPeriod MonthlyPeriod(DateTime slotDate, int resetHour) {
    const DateTime start = slotDate.FirstOfMonth().AddHours(resetHour);
    return Between(start, start.AddMonths(1));
}

// Works from the actual time, as its two weekly boundaries bring their own hours. With Monday
// 08:00 and Thursday 20:00, Monday 07:00 lies in the period that began last Thursday.
UnixPeriod SemiWeeklyPeriod(DateTime now, const ContentScheduleEntry& entry) {
    const DateTime monday = now.Date().AddDays(-Calendar::DayOffsetFromMonday(now.Weekday()));
    std::vector<DateTime> boundaries;
    for (const DateTime week : {monday.AddDays(-7), monday, monday.AddDays(7)}) {
        boundaries.push_back(
            week.AddDays(Calendar::DayOffsetFromMonday(entry.SemiWeeklyDay1)).AddHours(entry.SemiWeeklyHour1));
        boundaries.push_back(
            week.AddDays(Calendar::DayOffsetFromMonday(entry.SemiWeeklyDay2)).AddHours(entry.SemiWeeklyHour2));
    }
    // The entry may name its later day first, and the search needs ascending order.
    std::ranges::sort(boundaries);
    // Finds the first boundary after now, so a boundary's own second already belongs to the new
    // period. Leaving out both ends of the list keeps end[-1] and end[0] inside it.
    const auto end = std::upper_bound(boundaries.begin() + 1, boundaries.end() - 1, now);
    return Between(end[-1], end[0]);
}

} // namespace

void BiWeeklyCooldownTimer::Initialize() {
    const ContentScheduleEntry entry = _entry.value_or(ContentScheduleEntry{.Repeat = ScheduleRepeat::Daily});
    const int hour = entry.ResetHourUTC;
    const DateTime now = DateTime::UtcNow();
    const DateTime today = Calendar::SlotDate(now, hour);

    bool isActive = true;
    switch (entry.Repeat) {
    case ScheduleRepeat::Daily:
        _period = Between(today.AddHours(hour), today.AddHours(hour).AddDays(1));
        break;
    case ScheduleRepeat::Weekly:
    case ScheduleRepeat::BiWeekly:
        // While the event rests, the run is made of resting days, so the period ends when the
        // event next begins.
        isActive = entry.IsActiveOn(today);
        _period = Calendar::RunAround(today, hour, kWeeklyReachDays,
                                      [&](DateTime day) { return entry.IsActiveOn(day) == isActive; });
        break;
    case ScheduleRepeat::Monthly:
        _period = MonthlyPeriod(today, hour);
        break;
    case ScheduleRepeat::SemiWeekly:
        _period = SemiWeeklyPeriod(now, entry);
        break;
    }
    _currentPeriod = isActive ? ContentPeriod::A : ContentPeriod::B;
    // Only the bounds change; whether the event is in A or B still comes from its entry.
    if (_concepts)
        _period = _concepts->GetCurrentConceptPeriod();
}

std::string BiWeeklyCooldownTimer::GetRemainingTime() {
    const int64_t now = DateTime::UtcNow().ToUnixSeconds();
    // Over, or not yet begun: the clock was turned back past its start.
    if (now >= _period.End || now < _period.Start)
        Initialize();
    const TimeSpan left = TimeSpan::FromSeconds(_period.End - now);
    // A schedule without concepts yields a period that ends as it starts, so nothing may be left
    // even now.
    if (left.Ticks <= 0)
        return "00:00";
    return left.Days() > 0 ? fmt::format("{:02}d {:02}h", left.Days(), left.Hours())
                           : fmt::format("{:02}h {:02}m", left.Hours(), left.Minutes());
}

} // namespace wf
