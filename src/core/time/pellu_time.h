// Minutes and seconds, as a countdown label shows them.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace wf {

struct PelluTime {
    int Min = 0;
    int Sec = 0;

    PelluTime() = default;
    PelluTime(int min, int sec) : Min(min), Sec(sec) {}
    explicit PelluTime(int seconds) : Min(seconds / 60), Sec(seconds % 60) {}

    // "Pellu" is zero: no time is left.
    bool IsPellu() const { return Min == 0 && Sec == 0; }
    std::string FormatTime(std::string_view prefix = "") const {
        return fmt::format("{}{:02}:{:02}", prefix, Min, Sec);
    }
};

} // namespace wf
