/*
 * Formats a line, keeps it in a bounded backlog and prints it if the threshold allows. Errors go
 * into a second backlog as well, and TakeProblems and TakeLines empty the two separately. All of
 * this state sits behind one mutex, which the functions lock for themselves.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <set>

namespace wf::Log {
namespace {

/// Holds the latest lines only, since nobody collects them during ordinary play.
class Backlog {
public:
    void Add(const std::string& line) {
        // Once 500 lines are held, the next one pushes out the oldest.
        if (_lines.size() == kCapacity)
            _lines.pop_front();
        _lines.push_back(line);
    }
    std::vector<std::string> Take() {
        std::vector<std::string> lines(_lines.begin(), _lines.end());
        _lines.clear();
        return lines;
    }

private:
    static constexpr size_t kCapacity = 500;
    std::deque<std::string> _lines;
};

struct State {
    // Recursive because Missing still holds it when its call to Error reaches Write, which locks
    // it again.
    std::recursive_mutex mutex;
    Level threshold = Level::Info;
    bool isSilent = false;
    Backlog problems;
    Backlog lines;
    std::set<std::string> missing;
};

/// Never destroyed: destructors of other statics may still log.
State& TheState() {
    static State& state = *new State;
    return state;
}

} // namespace

void Write(Level level, fmt::string_view format, fmt::format_args args) {
    // Indexed by Level, so the order must follow that enumeration.
    static constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    const std::string line = fmt::vformat(format, args);
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    state.lines.Add(line);
    if (level == Level::Error)
        state.problems.Add(line);
    if (level >= state.threshold && !state.isSilent)
        std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(level)], line.c_str());
}

void Missing(std::string_view kind, std::string_view name) {
    const std::string line = fmt::format("[Assets] Missing {}: {}", kind, name);
    const std::lock_guard lock(TheState().mutex);
    // The set holds the whole line, kind included, so one name missing as two kinds is logged
    // twice.
    if (TheState().missing.insert(line).second)
        Error("{}", line);
}

void SetThreshold(Level level) {
    const std::lock_guard lock(TheState().mutex);
    TheState().threshold = level;
}

void Silence() {
    const std::lock_guard lock(TheState().mutex);
    TheState().isSilent = true;
}

std::vector<std::string> TakeProblems() {
    const std::lock_guard lock(TheState().mutex);
    return TheState().problems.Take();
}

std::vector<std::string> TakeLines() {
    const std::lock_guard lock(TheState().mutex);
    return TheState().lines.Take();
}

} // namespace wf::Log
