// Points in time and spans between them, counted in 100-nanosecond ticks as the save files count them.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wf {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

struct TimeSpan {
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    int64_t Ticks = 0;

    static constexpr TimeSpan FromSeconds(int64_t seconds) { return {seconds * kTicksPerSecond}; }
    static constexpr TimeSpan FromMinutes(int64_t minutes) { return {minutes * kTicksPerMinute}; }
    static constexpr TimeSpan FromHours(int64_t hours) { return {hours * kTicksPerHour}; }
    static constexpr TimeSpan FromDays(int64_t days) { return {days * kTicksPerDay}; }

    // The parts that a countdown shows: 26 hours are 1 day and 2 hours.
    int Days() const { return static_cast<int>(Ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(Ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(Ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(Ticks / kTicksPerSecond % 60); }

    // The whole span in one unit.
    double TotalDays() const { return static_cast<double>(Ticks) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(Ticks) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(Ticks) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(Ticks) / kTicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(Ticks) / kTicksPerMillisecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return {Ticks + other.Ticks}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {Ticks - other.Ticks}; }
    constexpr TimeSpan operator-() const { return {-Ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

// An instant, in UTC unless it came from ToLocalTime or Now. The default is the earliest one, 0001-01-01 00:00.
struct DateTime {
    int64_t Ticks = 0;

    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(int64_t seconds);
    // The saved form: ticks in bits 0-61, the kind (01 for UTC) in bits 62-63. Nothing when it is past the year 9999.
    static std::optional<DateTime> FromBinary(int64_t binary);
    // Reads "yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss".
    static std::optional<DateTime> Parse(std::string_view text);

    // The earliest instant is saved as 0, which is how records say "not set".
    int64_t ToBinary() const;
    int64_t ToUnixSeconds() const;
    // What the device's own clock shows at this instant.
    DateTime ToLocalTime() const;
    std::string ToDateString() const; // "yyyy-MM-dd"
    std::string ToString() const;     // "yyyy-MM-dd HH:mm:ss"

    int Year() const;
    int Month() const;
    int Day() const;
    DayOfWeek Weekday() const;
    DateTime Date() const { return {Ticks - TimeOfDay().Ticks}; }
    TimeSpan TimeOfDay() const { return {Ticks % TimeSpan::kTicksPerDay}; }
    DateTime FirstOfMonth() const { return FromDate(Year(), Month(), 1); }

    DateTime AddSeconds(int64_t seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(int64_t minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(int64_t hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(int64_t days) const { return *this + TimeSpan::FromDays(days); }
    // A day that the new month lacks becomes its last day.
    DateTime AddMonths(int months) const;

    constexpr DateTime operator+(TimeSpan span) const { return {Ticks + span.Ticks}; }
    constexpr DateTime operator-(TimeSpan span) const { return {Ticks - span.Ticks}; }
    constexpr TimeSpan operator-(DateTime other) const { return {Ticks - other.Ticks}; }
    auto operator<=>(const DateTime&) const = default;
};

} // namespace wf
