// The calendar arithmetic behind the live events' schedules. Weeks start on Monday.
#pragma once

#include "core/schedule/schedule_config.h"

#include <functional>

namespace wf::Calendar {

DayFlag DayOfWeekToFlag(DayOfWeek day);
int DayOffsetFromMonday(DayOfWeek day);
/// By ISO 8601, so week 53 and week 1 are two odd weeks in a row.
int GetIsoWeekNumber(DateTime date);
bool IsEvenWeek(DateTime date);

/// The date of the day that began at the latest reset hour.
DateTime SlotDate(DateTime now, int resetHour);
/// The unbroken run of days around `slotDate` that belong to it, looking at most `reach` days each way.
UnixPeriod RunAround(DateTime slotDate, int resetHour, int reach, const std::function<bool(DateTime)>& belongs);

} // namespace wf::Calendar
