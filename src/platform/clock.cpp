/*
 * Computes the time as a base plus an offset, where the base is the system's clock while running
 * and zero while stopped. RunFrom and StopAt choose the mode and replace the offset, and Advance
 * shifts the offset in either mode.
 */
#include "platform/clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>

namespace wf {
namespace {

std::atomic<bool> gRunning = true;
std::atomic<int64_t> gOffsetMicros = 0; // from the system's clock while running, from the epoch while stopped

int64_t SystemMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

int64_t WallClock::UnixMicros() {
    return (gRunning ? SystemMicros() : 0) + gOffsetMicros;
}

int WallClock::UtcOffsetSeconds(int64_t unixSeconds) {
    // localtime_r need not look at TZ again by itself, so this makes a changed zone count. The
    // result includes summer time at that instant: one hour ahead of UTC gives 3600.
    tzset();
    const std::time_t instant = unixSeconds;
    std::tm local{};
    return localtime_r(&instant, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void WallClock::RunFrom(int64_t unixSeconds) {
    gRunning = true;
    // If the system's clock stands at 40 s, RunFrom(100) stores 60,000,000, and the sum is 100 s
    // from there on.
    gOffsetMicros = unixSeconds * kMicrosPerSecond - SystemMicros();
}

void WallClock::StopAt(int64_t unixSeconds) {
    gRunning = false;
    gOffsetMicros = unixSeconds * kMicrosPerSecond;
}

void WallClock::Advance(double seconds) {
    // Rounds to the nearest microsecond; -1.5 s adds -1,500,000.
    gOffsetMicros += std::llround(seconds * kMicrosPerSecond);
}

std::optional<int64_t> WallClock::ParseIso8601(std::string_view text) {
    using namespace std::chrono;
    unsigned y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    int length = 0;
    // %n stores the count of characters read only when everything before it matched, the Z
    // included. A mismatch leaves length at 0, and trailing text leaves it short of the full size.
    std::sscanf(std::string(text).c_str(), "%4u-%2u-%2uT%2u:%2u:%2uZ%n", &y, &mo, &d, &h, &mi, &s, &length);
    const year_month_day date{year(static_cast<int>(y)), month(mo), day(d)};
    // Empty text passes the length test with 0, but its year is still 0 and is refused. date.ok()
    // refuses days such as 30 February.
    if (length != std::ssize(text) || y < 1 || y > 9999 || !date.ok() || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    return sys_seconds(sys_days(date) + hours(h) + minutes(mi) + seconds(s)).time_since_epoch().count();
}

} // namespace wf
