/*
 * Takes readings of the process it runs in and prints results as lines that another program can
 * parse. Times come from clock_gettime and memory from /proc/self/status, so the code is bound to
 * Linux. Each reading asks the kernel afresh and nothing is kept between calls.
 */
#include "bench/measures.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>

namespace wf::bench {
namespace {

constexpr double kKilobytesPerMegabyte = 1024;

double SecondsOf(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// A line of /proc/self/status such as "VmRSS:   123456 kB".
double StatusKilobytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon must follow at once, so a longer field name that starts with the key does not
        // match.
        if (line.starts_with(key) && line.size() > key.size() && line[key.size()] == ':')
            return std::stod(line.substr(key.size() + 1));
    }
    return 0;
}

} // namespace

double Now() {
    return SecondsOf(CLOCK_MONOTONIC);
}

double ProcessorSeconds() {
    return SecondsOf(CLOCK_PROCESS_CPUTIME_ID);
}

double MemoryMegabytes() {
    return StatusKilobytes("VmRSS") / kKilobytesPerMegabyte;
}

double PeakMemoryMegabytes() {
    return StatusKilobytes("VmHWM") / kKilobytesPerMegabyte;
}

double Percentile(std::vector<double> samples, double share) {
    if (samples.empty())
        return 0;
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(samples.size())));
    // Ranks count from 1, so a share of 0 still picks the first sample. With 10 samples a share of
    // 0.95 gives rank 10, index 9.
    const size_t index = std::clamp<size_t>(rank, 1, samples.size()) - 1;
    std::ranges::nth_element(samples, samples.begin() + static_cast<std::ptrdiff_t>(index));
    return samples[index];
}

void ReportFigure(const std::string& name, double value) {
    fmt::print("figure {} {}\n", name, value);
    // Output to a pipe is buffered in blocks, so without the flush a waiting reader would see
    // nothing yet.
    std::fflush(stdout);
}

void ReportNote(const std::string& name, const std::string& text) {
    fmt::print("note {} {}\n", name, text);
    std::fflush(stdout);
}

} // namespace wf::bench
