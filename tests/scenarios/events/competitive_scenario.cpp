/*
 * Plays several launches of one save: the constructor makes an empty folder named by process id,
 * every launch starts on it, and the destructor removes it. A launch elsewhere runs in a forked
 * child that the parent waits for, so launches use the folder strictly in turn.
 */
#include "scenarios/events/competitive_scenario.h"

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace wf {

CompetitiveScenario::CompetitiveScenario() {
    _folder = (std::filesystem::temp_directory_path() / fmt::format("competitive-{}", getpid())).string();
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder);
}

CompetitiveScenario::~CompetitiveScenario() {
    std::filesystem::remove_all(_folder);
}

void CompetitiveScenario::LaunchElsewhere(std::string_view now, const std::function<void()>& run,
                                          std::vector<std::string> sets) {
    const pid_t child = fork();
    if (child == 0) {
        Start({.dataDir = _folder, .now = std::string(now), .sets = std::move(sets)});
        run();
        Quit();
        // Leaves without the fixture's destructor, which would remove the folder later launches
        // need. Failures in the child reach the parent only as status 1.
        _exit(HasFailure() || !TakeProblems().empty() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the launch at " << now << " went wrong";
}

void CompetitiveScenario::LaunchHere(std::string_view now, std::vector<std::string> sets) {
    Start({.dataDir = _folder, .now = std::string(now), .sets = std::move(sets)});
}

} // namespace wf
