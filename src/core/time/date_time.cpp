/*
 * Converts tick counts to and from calendar dates, Unix seconds, the saved binary form and text.
 * Calendar work goes through CalendarDate and Midnight, which shift by the days between year 1 and
 * 1970 so that std::chrono can do the reckoning. Those two handle whole days, so AddMonths adds
 * the time of day back afterwards. The present time, the offset from UTC and ISO 8601 parsing come
 * from WallClock.
 */
#include "core/time/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "platform/clock.h"

namespace wf {
namespace {

constexpr int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr DateTime kUnixEpoch{kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay};
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999; // the end of the year 9999
constexpr int64_t kUtcKind = int64_t{1} << 62;
constexpr int64_t kTicksPerMicrosecond = 10;

std::chrono::year_month_day CalendarDate(DateTime time) {
    return std::chrono::sys_days(std::chrono::days(time.Ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

DateTime Midnight(std::chrono::year_month_day date) {
    return kUnixEpoch.AddDays(std::chrono::sys_days(date).time_since_epoch().count());
}

} // namespace

DateTime DateTime::UtcNow() {
    return kUnixEpoch + TimeSpan{WallClock::UnixMicros() * kTicksPerMicrosecond};
}

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second) {
    // A day past the end of its month runs on into the next: 31 April becomes 1 May.
    return Midnight(std::chrono::year(year) / month / day).AddHours(hour).AddMinutes(minute).AddSeconds(second);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return kUnixEpoch.AddSeconds(seconds);
}

std::optional<DateTime> DateTime::FromBinary(int64_t binary) {
    // Drops the two kind bits, so the ticks cannot be negative and times of every kind read alike.
    const int64_t ticks = binary & (kUtcKind - 1);
    if (ticks > kMaxTicks)
        return std::nullopt;
    return DateTime{ticks};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr size_t kDateLength = 10;
    // The character after the date is skipped whatever it is, so a blank and a T both pass.
    const std::string_view time = text.size() > kDateLength ? text.substr(kDateLength + 1) : "00:00:00";
    const auto seconds = WallClock::ParseIso8601(fmt::format("{}T{}Z", text.substr(0, kDateLength), time));
    if (!seconds)
        return std::nullopt;
    return FromUnixSeconds(*seconds);
}

int64_t DateTime::ToBinary() const {
    // The cap keeps the ticks clear of the kind bits and within what FromBinary accepts.
    return Ticks <= 0 ? 0 : std::min(Ticks, kMaxTicks) | kUtcKind;
}

int64_t DateTime::ToUnixSeconds() const {
    return (*this - kUnixEpoch).Ticks / TimeSpan::kTicksPerSecond;
}

DateTime DateTime::ToLocalTime() const {
    return AddSeconds(WallClock::UtcOffsetSeconds(ToUnixSeconds()));
}

std::string DateTime::ToDateString() const {
    return fmt::format("{:04}-{:02}-{:02}", Year(), Month(), Day());
}

std::string DateTime::ToString() const {
    const TimeSpan time = TimeOfDay();
    return fmt::format("{} {:02}:{:02}:{:02}", ToDateString(), time.Hours(), time.Minutes(), time.Seconds());
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day()));
}

DayOfWeek DateTime::Weekday() const {
    return static_cast<DayOfWeek>(std::chrono::weekday(CalendarDate(*this)).c_encoding());
}

DateTime DateTime::AddMonths(int months) const {
    // This keeps the day number, so 31 January plus one month is 31 February, which is not ok()
    // and becomes the 28th or 29th.
    auto date = CalendarDate(*this) + std::chrono::months(months);
    if (!date.ok())
        date = date.year() / date.month() / std::chrono::last;
    return Midnight(date) + TimeOfDay();
}

} // namespace wf
