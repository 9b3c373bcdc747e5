// Arithmetic on saved points in time (binary date-times, see DateTime::ToBinary), where 0 or less means "not set".
#pragma once

#include <cstdint>

#include "core/time/date_time.h"

namespace wf::TimeUtilities {

inline constexpr int64_t TimeMin = 0;
int64_t TimeCurrent();

// Whole seconds until `target`; 0 when it is unset, unreadable or past.
int GetRemaingSeconds(int64_t target);
// `time` plus the minutes; plain now, without the minutes, when `time` is unset or unreadable.
int64_t GetLaterTime(int64_t time, int minutes);
// Now plus the minutes; unset when there are none.
int64_t GetLaterTime(int minutes);
// Minutes since `time`, negative while it lies ahead; 0 when it is unset or unreadable.
float GetElapsedTime(int64_t time);

// These spans are never negative, and zero when a time is unset.
TimeSpan GetRemainingTime(int64_t from, int64_t to);
TimeSpan GetRemainingTimeFromNow(int64_t target);
TimeSpan GetPassedTimeDifference(int64_t time, int64_t target);
TimeSpan GetCurrentPassedTimeDifference(int64_t target);

// Whether `time` has reached `target`; false when either is unset.
bool IsTimePassed(int64_t time, int64_t target);

// An unset time counts as long past in all of these.
bool IsCurrentTimePassed(int64_t target);
bool IsSecondsPassed(int64_t time, int seconds);
bool IsMinutesPassed(int64_t time, int minutes);
bool IsHoursPassed(int64_t time, int hours);
bool IsDaysPassed(int64_t time, int days);
bool IsNewMonthStarted(int64_t lastResetTime);

// `newer` minus `older`; an unset `newer` means now.
TimeSpan GetDateTimeDifference(int64_t older, int64_t newer = TimeMin);
TimeSpan GetAbsoluteDateTimeDifference(int64_t older, int64_t newer = TimeMin);
double GetMillisecondsDifference(int64_t older, int64_t newer = TimeMin);
double GetSecondsDifference(int64_t older, int64_t newer = TimeMin);
double GetMinutesDifference(int64_t older, int64_t newer = TimeMin);
double GetHoursDifference(int64_t older, int64_t newer = TimeMin);
double GetDaysDifference(int64_t older, int64_t newer = TimeMin);

double GetSecondsUntilNextMonth();

// An unset time stays unset, whatever is added to it.
int64_t AddTimeSpan(int64_t base, TimeSpan span);
int64_t AddSeconds(int64_t base, int seconds);
int64_t AddMinutes(int64_t base, int minutes);
int64_t AddHours(int64_t base, int hours);
int64_t AddDays(int64_t base, int days);
int64_t AddTime(int64_t base, int hours, int minutes, int seconds);
int64_t SubtractTime(int64_t base, int hours, int minutes, int seconds);
int64_t GetFutureTimeFromNow(int hours, int minutes, int seconds);

} // namespace wf::TimeUtilities
