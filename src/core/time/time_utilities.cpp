/*
 * Answers questions about times in their saved int64 form: Read turns them into a DateTime, the
 * sums are done on ticks in UTC, and ToBinary turns results back. A time not above TimeMin counts
 * as unset, and the functions treat one differently: the checks against the present say that it
 * has passed, IsTimePassed says that it has not, and the Add functions hand back TimeMin.
 */
#include "core/time/time_utilities.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace wf::TimeUtilities {
namespace {

bool IsSet(int64_t time) {
    return time > TimeMin;
}

// Nothing for a time that is unset or that a damaged save made unreadable.
std::optional<DateTime> TryRead(int64_t time) {
    return time == TimeMin ? std::nullopt : DateTime::FromBinary(time);
}

DateTime Read(int64_t time) {
    // Unset and unreadable times become the earliest instant, so in comparisons they lie far in
    // the past.
    return TryRead(time).value_or(DateTime{});
}

bool HasPassed(int64_t time, TimeSpan span) {
    return !IsSet(time) || GetDateTimeDifference(time) >= span;
}

TimeSpan Span(int hours, int minutes, int seconds) {
    return TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes) + TimeSpan::FromSeconds(seconds);
}

} // namespace

int64_t TimeCurrent() {
    return DateTime::UtcNow().ToBinary();
}

int GetRemaingSeconds(int64_t target) {
    // The division drops the fraction, so 90.7 seconds left are 90; a target in the past gives 0.
    const int64_t seconds = (Read(target) - DateTime::UtcNow()).Ticks / TimeSpan::kTicksPerSecond;
    return static_cast<int>(std::clamp<int64_t>(seconds, 0, std::numeric_limits<int>::max()));
}

int64_t GetLaterTime(int64_t time, int minutes) {
    const auto start = TryRead(time);
    // Without a readable start the answer is the present time, with no minutes added.
    return start ? start->AddMinutes(minutes).ToBinary() : TimeCurrent();
}

int64_t GetLaterTime(int minutes) {
    return minutes > 0 ? AddMinutes(TimeCurrent(), minutes) : TimeMin;
}

float GetElapsedTime(int64_t time) {
    // The check keeps an unset or unreadable time from counting as some two thousand years of
    // minutes.
    return TryRead(time) ? static_cast<float>(GetMinutesDifference(time)) : 0;
}

TimeSpan GetRemainingTime(int64_t from, int64_t to) {
    // The later end goes first: from 10:00 to 10:30 leaves 30 minutes, from 10:30 to 10:00 zero
    // and not a negative span.
    return GetPassedTimeDifference(to, from);
}

TimeSpan GetRemainingTimeFromNow(int64_t target) {
    return GetRemainingTime(TimeCurrent(), target);
}

TimeSpan GetPassedTimeDifference(int64_t time, int64_t target) {
    return IsTimePassed(time, target) ? Read(time) - Read(target) : TimeSpan{};
}

TimeSpan GetCurrentPassedTimeDifference(int64_t target) {
    return GetPassedTimeDifference(TimeCurrent(), target);
}

bool IsTimePassed(int64_t time, int64_t target) {
    return IsSet(time) && IsSet(target) && Read(time) >= Read(target);
}

bool IsCurrentTimePassed(int64_t target) {
    return HasPassed(target, {});
}

bool IsSecondsPassed(int64_t time, int seconds) {
    return HasPassed(time, TimeSpan::FromSeconds(seconds));
}

bool IsMinutesPassed(int64_t time, int minutes) {
    return HasPassed(time, TimeSpan::FromMinutes(minutes));
}

bool IsHoursPassed(int64_t time, int hours) {
    return HasPassed(time, TimeSpan::FromHours(hours));
}

bool IsDaysPassed(int64_t time, int days) {
    // Days are spans of 24 hours, not dates: between 23:00 and 01:00 no day has passed.
    return HasPassed(time, TimeSpan::FromDays(days));
}

bool IsNewMonthStarted(int64_t lastResetTime) {
    // Comparing first days takes in the year, so March of one year and March of the next differ.
    return !IsSet(lastResetTime) || Read(lastResetTime).FirstOfMonth() != DateTime::UtcNow().FirstOfMonth();
}

TimeSpan GetDateTimeDifference(int64_t older, int64_t newer) {
    // An unset newer time stands for now. The result is negative when older is in fact the later
    // one.
    return (IsSet(newer) ? Read(newer) : DateTime::UtcNow()) - Read(older);
}

TimeSpan GetAbsoluteDateTimeDifference(int64_t older, int64_t newer) {
    return {std::abs(GetDateTimeDifference(older, newer).Ticks)};
}

double GetMillisecondsDifference(int64_t older, int64_t newer) {
    return GetDateTimeDifference(older, newer).TotalMilliseconds();
}

double GetSecondsDifference(int64_t older, int64_t newer) {
    return GetDateTimeDifference(older, newer).TotalSeconds();
}

double GetMinutesDifference(int64_t older, int64_t newer) {
    return GetDateTimeDifference(older, newer).TotalMinutes();
}

double GetHoursDifference(int64_t older, int64_t newer) {
    return GetDateTimeDifference(older, newer).TotalHours();
}

double GetDaysDifference(int64_t older, int64_t newer) {
    return GetDateTimeDifference(older, newer).TotalDays();
}

double GetSecondsUntilNextMonth() {
    const DateTime now = DateTime::UtcNow();
    // Every month has a first day, so AddMonths has nothing to shorten here, and December leads to
    // 1 January.
    return (now.FirstOfMonth().AddMonths(1) - now).TotalSeconds();
}

int64_t AddTimeSpan(int64_t base, TimeSpan span) {
    // An unset base must stay unset: with a span added it would turn into a date that counts as
    // set.
    return IsSet(base) ? (Read(base) + span).ToBinary() : TimeMin;
}

int64_t AddSeconds(int64_t base, int seconds) {
    return AddTimeSpan(base, TimeSpan::FromSeconds(seconds));
}

int64_t AddMinutes(int64_t base, int minutes) {
    return AddTimeSpan(base, TimeSpan::FromMinutes(minutes));
}

int64_t AddHours(int64_t base, int hours) {
    return AddTimeSpan(base, TimeSpan::FromHours(hours));
}

int64_t AddDays(int64_t base, int days) {
    return AddTimeSpan(base, TimeSpan::FromDays(days));
}

int64_t AddTime(int64_t base, int hours, int minutes, int seconds) {
    return AddTimeSpan(base, Span(hours, minutes, seconds));
}

int64_t SubtractTime(int64_t base, int hours, int minutes, int seconds) {
    return AddTimeSpan(base, -Span(hours, minutes, seconds));
}

int64_t GetFutureTimeFromNow(int hours, int minutes, int seconds) {
    return AddTime(TimeCurrent(), hours, minutes, seconds);
}

} // namespace wf::TimeUtilities
