// What the benchmark measures with: the clock that all its processes share, a process's memory and processor time,
// and percentiles of samples.
#pragma once

#include <string>
#include <vector>

namespace wf::bench {

/// Seconds on the system's monotonic clock, which a child process reads the same as its parent.
double Now();
/// Of this process so far, on all its threads.
double ProcessorSeconds();
/// The resident memory of this process now, and the most it has had, in megabytes.
double MemoryMegabytes();
double PeakMemoryMegabytes();

/// The value below which `share` (0..1) of the samples lie, by the nearest rank; 0 for no samples.
double Percentile(std::vector<double> samples, double share);

/// A child reports each figure as a line "figure NAME VALUE" on its standard output, and a word as "note NAME TEXT".
void ReportFigure(const std::string& name, double value);
void ReportNote(const std::string& name, const std::string& text);

} // namespace wf::bench
