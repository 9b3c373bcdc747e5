/*
 * Maps times to event days, weekdays and ISO weeks, and grows a run of days around a given one.
 * The other schedule code builds its periods on these functions.
 */
#include "core/schedule/calendar.h"

namespace wf::Calendar {

DayFlag DayOfWeekToFlag(DayOfWeek day) {
    return static_cast<DayFlag>(1 << DayOffsetFromMonday(day));
}

// Sunday counts as 0 in the enum, so it becomes 6 and Monday becomes 0.
int DayOffsetFromMonday(DayOfWeek day) {
    return (static_cast<int>(day) + 6) % 7;
}

// Friday 1 January 2027 has its Thursday on 31 December 2026, 364 days into that year, so it is in
// week 53.
int GetIsoWeekNumber(DateTime date) {
    // A week belongs to the year that holds its Thursday.
    const DateTime thursday =
        date.AddDays(DayOffsetFromMonday(DayOfWeek::Thursday) - DayOffsetFromMonday(date.Weekday()));
    return (thursday - DateTime::FromDate(thursday.Year(), 1, 1)).Days() / 7 + 1;
}

bool IsEvenWeek(DateTime date) {
    return GetIsoWeekNumber(date) % 2 == 0;
}

DateTime SlotDate(DateTime now, int resetHour) {
    return now.AddHours(-resetHour).Date();
}

// The slot date itself is never tested. For Friday to Sunday seen from Saturday, one day is found
// each way, and the run ends at Monday's reset hour.
UnixPeriod RunAround(DateTime slotDate, int resetHour, int reach, const std::function<bool(DateTime)>& belongs) {
    const auto daysThatBelong = [&](int direction) {
        int days = 0;
        while (days < reach && belongs(slotDate.AddDays((days + 1) * direction)))
            ++days;
        return days;
    };
    const DateTime today = slotDate.AddHours(resetHour);
    return {today.AddDays(-daysThatBelong(-1)).ToUnixSeconds(), today.AddDays(daysThatBelong(1) + 1).ToUnixSeconds()};
}

} // namespace wf::Calendar
