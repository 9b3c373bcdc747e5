// whiskfall-monkey: plays the game at random for as long as it is told, from saves at several stages, and tells every
// crash, sanitizer's report, logged problem, balance below zero and screen that it could not leave. See docs/monkey.md.

#include "engine/base/log.h"
#include "monkey/episodes.h"
#include "monkey/monkey.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdlib>
#include <fstream>

namespace {

using namespace wf;

/// "90", "90s", "20m", "20h" or "1h30m", in seconds.
double ParseDuration(const std::string& text) {
    static constexpr std::pair<char, double> kUnits[] = {{'s', 1}, {'m', 60}, {'h', 3600}};
    double seconds = 0;
    size_t at = 0;
    // Each turn takes a number and the unit letter behind it, and the pairs add up: "1h30m" is 1 *
    // 3600 + 30 * 60 = 5400. A number at the very end may go without a unit and counts as seconds.
    while (at < text.size()) {
        size_t length = 0;
        // With no number at this point, as in "m", stod throws std::invalid_argument, which is no
        // CLI error and so reaches main's last handler.
        const double number = std::stod(text.substr(at), &length);
        at += length;
        double unit = 1;
        if (at < text.size()) {
            const auto* found = std::ranges::find(kUnits, text[at], &std::pair<char, double>::first);
            if (found == std::end(kUnits))
                throw CLI::ValidationError(fmt::format("'{}' is not a length like 90s, 20m or 1h30m", text));
            unit = found->second;
            ++at;
        }
        seconds += number * unit;
    }
    // Catches an empty text too, for which the loop never runs and the sum stays 0.
    if (seconds <= 0)
        throw CLI::ValidationError(fmt::format("'{}' is no length of time", text));
    return seconds;
}

/// Plays one episode in this process, for the parent, and reports on standard output.
int PlayChild(const Episode& episode) {
    Log::SetThreshold(Log::Level::Warning);
    const EpisodeReport report = PlayEpisode(episode);
    // One fact a line, keyword first. Findings travel only in this text: the exit code is success
    // whether there are any or not.
    fmt::print("played {}\nclock {}\ncommands {}\nstages {}\nwon {}\n", report.played, report.clock, report.commands,
               report.stagesPlayed, report.stagesWon);
    for (const std::string& finding : report.findings)
        fmt::print("finding {}\n", finding);
    for (const std::string& problem : report.provoked)
        fmt::print("provoked {}\n", problem);
    for (const auto& [sight, times] : report.reached)
        fmt::print("reached {} {}\n", sight, times);
    // Comes last, so a report without this line was cut short.
    fmt::print("done\n");
    // A piped stdout is fully buffered, so this gets the report out before static objects are
    // destroyed, where a crash could still lose it.
    std::fflush(stdout);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli("Whiskfall played at random, looking for faults.");
    Plan plan;
    std::string gameTime = "10m";
    std::string episodeTime = "10m";
    // Both modes parse into this, but the parent takes only its sets from it.
    Episode child;
    bool isChild = false;
    cli.add_option("--seed", plan.seed, "Decides every episode")->capture_default_str();
    cli.add_option("--game-time", gameTime, "Of play in all, as in 90s, 20m or 20h")->capture_default_str();
    cli.add_option("--episode-time", episodeTime, "Of play in each process")->capture_default_str();
    cli.add_option("--jobs", plan.jobs, "Episodes played at once")->capture_default_str()->check(CLI::Range(1, 64));
    cli.add_option("--stage", plan.stages, "A stage to start from (default: a spread of them); repeatable");
    cli.add_option("--out", plan.out, "Keeps each episode's commands, log and report here (default: temporary)");
    // One value for each --set, or the list would swallow the arguments after it.
    cli.add_option("--set", child.sets, "Record.Property=JSON in every episode's save; repeatable")
        ->allow_extra_args(false);
    // How the parent starts each episode.
    cli.add_option("--episode-seed", child.seed)->group("");
    cli.add_option("--trace", child.trace)->group("");
    cli.add_option("--data-dir", child.dataDir)->group("");
    cli.add_option("--now", child.now)->group("");
    cli.add_option("--lang", child.lang)->group("");
    cli.add_option_function<std::string>("--size",
                                         [&](const std::string& size) {
                                             // Both numbers must be read: "540x960" gives 2 and
                                             // passes, "540" gives 1 and is refused.
                                             if (std::sscanf(size.c_str(), "%5dx%5d", &child.width, &child.height) != 2)
                                                 throw CLI::ValidationError(
                                                     fmt::format("'{}' is not a size like 540x960", size));
                                         })
        ->group("");
    cli.add_flag("--child", isChild)->group("");
    cli.add_flag("--open-the-chef", child.opensTheChef)->group("");
    try {
        cli.parse(argc, argv);
        // A child plays for --episode-time and leaves --game-time unused.
        if (isChild) {
            child.seconds = ParseDuration(episodeTime);
            return PlayChild(child);
        }
        plan.sets = child.sets;
        plan.seconds = ParseDuration(gameTime);
        plan.episodeSeconds = ParseDuration(episodeTime);
        return RunPlan(plan) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::ParseError& error) {
        // ParseDuration's own refusals land here, and so does --help, for which exit returns 0.
        // This handler must stay ahead of the next, which would catch the same errors.
        return cli.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "whiskfall-monkey: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
