// The log, on standard error. Lines begin with their class or feature: Log::Warning("[Audio] No clip {}", name).
//
// An error is also kept as a "problem". The driver hands problems out and a scenario test fails on any, so whatever
// ordinary play can meet (a cancelled purchase, no sound device) is a warning at most. Any thread may log.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace wf::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
}

/// An error for content that was asked for by name and is not there: Missing("sprite", name). Logged once a name.
void Missing(std::string_view kind, std::string_view name);

/// Lines below this level are not printed.
void SetThreshold(Level level);
/// Prints nothing at all from now on, for programs that run the game's readers by the million. Lines are still kept.
void Silence();
/// The errors since the last call.
std::vector<std::string> TakeProblems();
/// The latest lines of every level since the last call.
std::vector<std::string> TakeLines();

} // namespace wf::Log
