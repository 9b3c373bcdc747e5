// The wall clock: the one place that knows the date. It follows the system's clock until it is set or stopped.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace wf {

class WallClock {
public:
    static constexpr int64_t kMicrosPerSecond = 1'000'000;

    // Time since 1970-01-01 00:00 UTC.
    static int64_t UnixMicros();
    static int64_t UnixSeconds() { return UnixMicros() / kMicrosPerSecond; }

    // How far local time (`TZ`) is ahead of UTC at that instant.
    static int UtcOffsetSeconds(int64_t unixSeconds);

    // Sets the clock and lets it run on from there.
    static void RunFrom(int64_t unixSeconds);
    // Sets the clock and stops it: from then on only Advance moves it.
    static void StopAt(int64_t unixSeconds);
    // Moves the clock forwards or back.
    static void Advance(double seconds);

    // Reads "2026-03-02T09:00:00Z" as Unix seconds.
    static std::optional<int64_t> ParseIso8601(std::string_view text);
};

} // namespace wf
