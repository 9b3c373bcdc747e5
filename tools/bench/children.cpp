/*
 * Starts this same executable again with a pipe as its standard output, reads until the pipe
 * closes, and turns the lines into a Report. A failed start or an unsuccessful end throws, so a
 * Report only comes from a child that exited with 0.
 */
#include "bench/children.h"

#include "bench/measures.h"

#include <fmt/core.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace wf::bench {
namespace {

// Takes lines of a kind, a name and a value. Other kinds are passed over, and a repeated name
// keeps its last value.
void Parse(const std::string& output, Report& report) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind, name;
        words >> kind >> name;
        std::string rest;
        // The whole remainder, so that a note may contain spaces.
        std::getline(words >> std::ws, rest);
        if (kind == "figure")
            report.figures[name] = std::stod(rest);
        else if (kind == "note")
            report.notes[name] = rest;
    }
}

} // namespace

double Report::Figure(std::string_view name) const {
    const auto found = figures.find(name);
    if (found == figures.end())
        throw std::runtime_error(fmt::format("no figure {} was reported", name));
    return found->second;
}

std::string Report::Note(std::string_view name) const {
    // Unlike a figure, a missing note is no error and reads as empty.
    const auto found = notes.find(name);
    return found == notes.end() ? "" : found->second;
}

Report RunChild(std::vector<std::string> arguments) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    int pipe[2];
    if (::pipe(pipe) != 0)
        throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output must be in place before the child closes the pipe's original ends.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    posix_spawn_file_actions_addclose(&actions, pipe[1]);

    arguments.insert(arguments.begin(), self);
    arguments.push_back("--spawned");
    arguments.push_back(""); // the time, taken as late as can be
    // These point into the strings, so arguments must not grow from here on.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    arguments.back() = fmt::format("{:.9f}", Now());
    // The new text may lie elsewhere in memory, so its pointer is taken again.
    argv[arguments.size() - 1] = arguments.back().data();
    const int failed = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this end open, the reading below would never come to an end.
    close(pipe[1]);
    if (failed) {
        close(pipe[0]);
        throw std::runtime_error("cannot start " + self);
    }

    std::string output;
    char buffer[4096];
    // Read before waiting: a child that fills the pipe blocks until someone empties it.
    for (ssize_t got; (got = read(pipe[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<size_t>(got));
    close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal fails too. The program's path is at 0, so 2 is the caller's
    // second argument.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(fmt::format("the {} part failed", arguments[2]));
    Report report;
    Parse(output, report);
    return report;
}

} // namespace wf::bench
