// whiskfall-bench: how fast the game starts and draws and how much memory it keeps, each figure beside its goal and
// beside the floor, a bare window measured in the same run. See docs/benchmark.md.

#include "bench/children.h"
#include "bench/floor.h"
#include "bench/fullest_stage.h"
#include "bench/game_run.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>

namespace {

using namespace wf::bench;

// With 600 frames the 99th percentile leaves about six slower frames above it. With the 60 of a
// quick run it leaves less than one, so a single stray frame can set the figure.
constexpr int kFloorFrames = 600;
constexpr int kQuickFloorFrames = 60;
/// Below this share of one processor core, a window that stands still takes "none".
constexpr double kIdleShare = 0.001;
// In seconds, like every time that is passed to Milliseconds(); it shows as 33.00 ms.
constexpr double kScreenGoal = 0.033;
// This and kDrags are at once the values --only accepts, what RunParts compares with and what it
// passes on to the game's process. `options.only` is a std::string, so == compares the text and
// not the pointers.
constexpr const char* kOpenings = "openings";
constexpr const char* kDrags = "drags";
/// Of the floor and of the game, for the time to the first picture.
constexpr int kStartsCompared = 5;
/// Of the floor's: how long the game may take to its first picture.
constexpr double kFirstPictureGoal = 1.25;
/// Above the floor's peak, in megabytes.
constexpr double kPeakMemoryGoal = 100;
/// Before each screen's longest frame among the game's figures.
constexpr std::string_view kScreenPrefix = "screen.";

// What the command line sets. CLI11 writes into these fields by reference while it parses, so the
// object has to outlive the parser's run; a field whose option isn't given keeps the default here.
struct Options {
    bool quick = false;
    bool count = false;
    /// kOpenings or kDrags, or empty for everything.
    std::string only;
    // Reaches the game's process and the --count run; the floor is started without it.
    uint64_t seed = 1;
    // Which part this process is to play: "floor" or "game" in a measured process, empty in the
    // one that starts them and prints the tables.
    std::string child;
    bool startOnly = false;
    double spawned = 0;
    // Goes into GameRunDef as it stands, so the default of 1 there doesn't apply to a child.
    // RunParts gives --stage in each command line it builds for the game.
    int stage = 0;
    /// Over the last minute: other work on the machine slows every figure.
    std::string loadAverage;
};

// Prints each row at once and keeps only two counters for the end, so rows appear in the order of
// the calls, Parts() belongs right after the row it explains, and Summary() comes last.
class Table {
public:
    void Section(const std::string& title) { fmt::print("\n{}\n", title); }

    /// A figure with nothing to meet.
    void Show(const std::string& what, const std::string& measured) { Row(what, measured, "", ""); }

    /// A figure that is to stay at or below `limit`; `format` shows either.
    void AtMost(const std::string& what, double value, const std::string& measured, double limit,
                const std::string& goal, std::string (*format)(double)) {
        // A value equal to the limit meets the goal. ShowOpenings drops screens by the same rule,
        // so its list agrees with the verdict.
        const bool met = value <= limit;
        ++_goals;
        _met += met;
        // A miss is told both as a difference and as a ratio: 0.036 s against 0.033 s gives "FAILS
        // by 3.00 ms (1.1x)". The ratio is only worked out for a limit above zero, which keeps the
        // division sound.
        const std::string verdict =
            met ? "met" : fmt::format("FAILS by {} ({:.1f}x)", format(value - limit), limit > 0 ? value / limit : 0.0);
        Row(what, measured, goal, verdict);
    }

    /// Under the row before: what its frame was made of.
    void Parts(const std::string& parts) {
        if (!parts.empty())
            fmt::print("    {}\n", parts);
    }

    void Summary() const { fmt::print("\n{} of {} goals met.\n", _met, _goals); }

private:
    static void Row(const std::string& what, const std::string& measured, const std::string& goal,
                    const std::string& verdict) {
        // The widths are minimums: a longer text isn't cut, it pushes the rest of its row to the
        // right.
        fmt::print("  {:<44} {:<22} {:<28} {}\n", what, measured, goal, verdict);
    }

    int _goals = 0;
    int _met = 0;
};

// Takes seconds: 0.0125 becomes "12.50 ms". This and the three functions below share one
// signature, so that AtMost can take any of them as its `format`.
std::string Milliseconds(double seconds) {
    return fmt::format("{:.2f} ms", seconds * 1000);
}

// Takes megabytes already, with no conversion from bytes.
std::string Megabytes(double megabytes) {
    return fmt::format("{:.1f} MB", megabytes);
}

std::string Count(double count) {
    return fmt::format("{:.0f}", count);
}

// Takes a share of one, so 0.05 becomes "5.00 %"; limits given along with it must be shares too.
std::string Percent(double share) {
    return fmt::format("{:.2f} %", share * 100);
}

/// Without the floor, the whole frame is shown with no goal beside it.
void ShowDrag(Table& table, const Report& game, const std::string& name, std::optional<double> floorFrame) {
    // Both drags report the same set of figures under their own prefix: with the name "stage", the
    // suffix "logic.p99" asks for "stage.logic.p99".
    const auto figure = [&](const std::string& suffix) { return game.Figure(name + "." + suffix); };
    table.AtMost("logic, physics and batching, 99th percentile", figure("logic.p99"),
                 fmt::format("{} (median {})", Milliseconds(figure("logic.p99")), Milliseconds(figure("logic.median"))),
                 0.001, "at most 1 ms", Milliseconds);
    table.AtMost("draw calls in a frame, most", figure("draw_calls.max"),
                 fmt::format("{} (median {})", Count(figure("draw_calls.max")), Count(figure("draw_calls.median"))), 40,
                 "at most 40", Count);
    const std::string wholeFrame =
        fmt::format("{} (median {})", Milliseconds(figure("frame.p99")), Milliseconds(figure("frame.median")));
    // This goal moves with the machine: a floor frame of 4 ms allows the game 10 ms. The limits
    // for logic and draw calls above are fixed and apply with or without a floor.
    if (floorFrame) {
        table.AtMost("whole frame, 99th percentile", figure("frame.p99"), wholeFrame, 2.5 * *floorFrame,
                     fmt::format("at most 2.5x floor: {}", Milliseconds(2.5 * *floorFrame)), Milliseconds);
    } else {
        table.Show("whole frame, 99th percentile", wholeFrame);
    }
}

// Shared by the full report and by --only drags; only the full report has a floor frame to pass
// in.
void ShowDrags(Table& table, const FullestStage& fullest, const Report& game, std::optional<double> floorFrame) {
    table.Section(fmt::format("Stage {}, the fullest ({} pieces), during {} frames of its solution's drags",
                              fullest.index, fullest.pieces, game.Figure("stage.frames")));
    ShowDrag(table, game, "stage", floorFrame);
    table.Section(fmt::format("The lobby, during a drag of {} frames", game.Figure("lobby.frames")));
    ShowDrag(table, game, "lobby", floorFrame);
}

// The renderer's name comes from a child's report, so a header can only be printed once that child
// has finished.
void PrintHeader(const Options& options, const std::string& renderer) {
    fmt::print("Whiskfall benchmark: 540x960, {}, seed {}, load average {} at the start{}{}\n", renderer, options.seed,
               options.loadAverage, options.quick ? ", quick (too short to trust)" : "",
               options.only.empty() ? "" : ", only the " + options.only);
}

/// The drags alone, with no floor to hold the whole frame against.
void PrintDrags(const Options& options, const FullestStage& fullest, const Report& game) {
    Table table;
    PrintHeader(options, game.Note("renderer"));
    ShowDrags(table, fullest, game, std::nullopt);
    table.Summary();
}

/// The longest frame as each screen opens for the first time, and what that frame spent its time on.
void ShowOpenings(Table& table, const Report& game) {
    table.Section("The longest frame as a screen opens for the first time");
    table.AtMost("the lobby", game.Figure("lobby.open.longest"), Milliseconds(game.Figure("lobby.open.longest")), 0.033,
                 "at most 33 ms", Milliseconds);
    table.Parts(game.Note("lobby.open.longest"));
    table.AtMost("the lobby's store tab", game.Figure("lobby.store_tab.longest"),
                 Milliseconds(game.Figure("lobby.store_tab.longest")), kScreenGoal, "at most 33 ms", Milliseconds);
    table.Parts(game.Note("lobby.store_tab.longest"));
    // Seconds come first in the pair, because pairs compare by their first member and the sort
    // below is to go by time.
    std::vector<std::pair<double, std::string>> slow;
    for (const auto& [name, seconds] : game.figures) {
        // The dot in the prefix matters: "screens.opened" is a count, not a time, and stays out
        // because it has an "s" where the dot would be.
        if (name.starts_with(kScreenPrefix))
            slow.emplace_back(seconds, name.substr(kScreenPrefix.size()));
    }
    // Slowest first, so front() is the screen to report; the list of those over the goal keeps
    // this order.
    std::ranges::sort(slow, std::greater());
    // Without any screen figures front() must not be called; the row then shows 0.00 ms and
    // "none".
    const double slowest = slow.empty() ? 0 : slow.front().first;
    table.AtMost(fmt::format("of {} panels and popups, the slowest", game.Figure("screens.opened")), slowest,
                 fmt::format("{} ({})", Milliseconds(slowest), slow.empty() ? "none" : slow.front().second),
                 kScreenGoal, "at most 33 ms", Milliseconds);
    // The prefix was cut off for display and has to go back on, as the note is stored under the
    // figure's full name.
    if (!slow.empty())
        table.Parts(game.Note(std::string(kScreenPrefix) + slow.front().second));
    // Done only after the slowest screen has been shown, since it may empty the list. What remains
    // is strictly over the goal.
    std::erase_if(slow, [](const auto& screen) { return screen.first <= kScreenGoal; });
    if (!slow.empty()) {
        std::string list;
        for (const auto& [seconds, name] : slow)
            list += fmt::format("{}{} {:.0f}", list.empty() ? "" : ", ", name, seconds * 1000);
        fmt::print("    {} over the goal, in ms: {}\n", slow.size(), list);
    }
}

void PrintOpenings(const Options& options, const Report& game) {
    Table table;
    PrintHeader(options, game.Note("renderer"));
    ShowOpenings(table, game);
    table.Summary();
}

/// The time to the first picture, of the floor and of the game, each the median of several starts.
struct Starts {
    // How many starts of each were made; above 1, the rows say that they show a median.
    int count = 0;
    double floor = 0;
    double game = 0;
};

/// One start takes a tenth longer or shorter than the next, from the machine's other work, so one of each would often
/// compare the game with a floor that was lucky or not. They are started in turn, so that both meet the same moments.
Starts CompareStarts(const std::vector<std::string>& game, int count) {
    std::vector<double> floors, games;
    for (int i = 0; i < count; ++i) {
        // One frame and no idle time: only the first picture is of interest here, so the process
        // can end soon after it.
        floors.push_back(RunChild({"--child", "floor", "--frames", "1", "--idle", "0"}).Figure("floor.first_picture"));
        // A copy, because the caller uses the same command line again, without --start-only, for
        // the full run.
        std::vector<std::string> start = game;
        start.push_back("--start-only");
        games.push_back(RunChild(start).Figure("game.first_picture"));
    }
    // Of five times this takes the third smallest, of one the only one; of an even number it takes
    // the upper of the middle two. It reorders the vector, and it needs at least one time, so
    // `count` must be 1 or more.
    const auto median = [](std::vector<double>& times) {
        std::ranges::nth_element(times, times.begin() + times.size() / 2);
        return times[times.size() / 2];
    };
    return {count, median(floors), median(games)};
}

// Prints only: each process has finished by now. The first picture comes from the medians in
// `starts`, everything else from the two single long runs, `floor` and `game`.
void Print(const Options& options, const FullestStage& fullest, const Starts& starts, const Report& floor,
           const Report& game) {
    Table table;
    PrintHeader(options, floor.Note("renderer"));

    const double floorStart = starts.floor;
    const std::string ofStarts = starts.count > 1 ? fmt::format(", median of {}", starts.count) : "";
    const double floorFrame = floor.Figure("floor.frame.p99");
    const double floorPeak = floor.Figure("floor.peak_memory");
    table.Section("The floor: a bare window with a GL context drawing 900 cell-sized sprites");
    table.Show("start to first picture" + ofStarts, Milliseconds(floorStart));
    table.Show("frame, 99th percentile", fmt::format("{} (median {})", Milliseconds(floorFrame),
                                                     Milliseconds(floor.Figure("floor.frame.median"))));
    table.Show("peak memory", Megabytes(floorPeak));

    table.Section("Starting, from a fresh save");
    // A floor that needs 200 ms to its first picture allows the game 250 ms.
    table.AtMost("start to first picture" + ofStarts, starts.game, Milliseconds(starts.game),
                 kFirstPictureGoal * floorStart,
                 fmt::format("at most {}x floor: {}", kFirstPictureGoal, Milliseconds(kFirstPictureGoal * floorStart)),
                 Milliseconds);
    // The limit is in seconds like the value, though the row shows both in milliseconds.
    table.AtMost("start to a board that takes input", game.Figure("game.board_ready"),
                 Milliseconds(game.Figure("game.board_ready")), 1, "at most 1 s", Milliseconds);

    ShowDrags(table, fullest, game, floorFrame);

    table.Section("Building a stage: clearing the last one, then the board, its views and its HUD, in one frame");
    table.AtMost(fmt::format("stage {}, first time", fullest.index), game.Figure("stage.build.first"),
                 Milliseconds(game.Figure("stage.build.first")), 0.015, "at most 15 ms", Milliseconds);
    table.AtMost(fmt::format("stage {}, again (median)", fullest.index), game.Figure("stage.build.again"),
                 Milliseconds(game.Figure("stage.build.again")), 0.015, "at most 15 ms", Milliseconds);
    table.AtMost("stage after stage, 99th percentile", game.Figure("stages.build.p99"),
                 fmt::format("{} (median {}, most {})", Milliseconds(game.Figure("stages.build.p99")),
                             Milliseconds(game.Figure("stages.build.median")),
                             Milliseconds(game.Figure("stages.build.max"))),
                 0.015, "at most 15 ms", Milliseconds);

    ShowOpenings(table, game);

    const double firstStages = game.Figure("memory.first_stages");
    const double laterStages = game.Figure("memory.later_stages");
    // These counts only label the row. The stages are played in the game's process, which is told
    // no more than --quick, so changing a number here doesn't change what is measured.
    const int manyStages = options.quick ? 6 : 500;
    const int fewStages = options.quick ? 3 : 50;
    table.Section("Memory");
    // What the floor needs is taken off first: with 60 MB for the floor and 150 MB for the game,
    // 90 MB is held against the goal.
    table.AtMost("peak above the floor's", game.Figure("game.peak_memory") - floorPeak,
                 fmt::format("{} (peak {})", Megabytes(game.Figure("game.peak_memory") - floorPeak),
                             Megabytes(game.Figure("game.peak_memory"))),
                 kPeakMemoryGoal, fmt::format("at most {:.0f} MB", kPeakMemoryGoal), Megabytes);
    // The absolute value makes the goal work both ways: from 100 MB, both 106 MB and 94 MB miss
    // it, while 102 MB gives 0.02 and meets it. The measured column keeps the sign.
    table.AtMost(fmt::format("after {} stages against after {}", manyStages, fewStages),
                 std::abs(laterStages / firstStages - 1),
                 fmt::format("{} / {} ({:+.1f} %)", Megabytes(laterStages), Megabytes(firstStages),
                             (laterStages / firstStages - 1) * 100),
                 0.05, "within 5 %", Percent);

    table.Section("The processor");
    table.Show("the floor, waiting for events", Percent(floor.Figure("floor.idle_cpu")));
    table.AtMost("while the window is unfocused, of one core", game.Figure("unfocused.cpu"),
                 Percent(game.Figure("unfocused.cpu")), kIdleShare, "none (below 0.1 %)", Percent);
    table.Summary();
}

std::string LoadAverage() {
    // On Linux the first field of this file is the average over one minute. Where the file can't
    // be read, the string stays empty and the header says "unknown".
    std::ifstream file("/proc/loadavg");
    std::string lastMinute;
    file >> lastMinute;
    return lastMinute.empty() ? "unknown" : lastMinute;
}

/// The same software renderer on every machine, and no display or sound device needed.
void UseSoftwareRenderer() {
    // The last argument replaces a value already set by the user. These have to be in place before
    // SDL and the GL driver start up. main doesn't call this for --child, so a child depends on
    // the environment it was started with.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
}

// Measures and prints, in the process the user started. It takes the options by value because it
// fills in the load average. Goals that are missed show in the table only: the result is still
// EXIT_SUCCESS, and a failure is reported by an exception.
int RunParts(Options options) {
    // Read first, before the search for the stage and the children add load of their own.
    options.loadAverage = LoadAverage();
    UseSoftwareRenderer();
    // Searched once here and handed on by number, so that each game process gets the same stage
    // and the report can name it with its pieces.
    const FullestStage fullest = FindFullestStage();
    std::vector<std::string> game{
        "--child", "game", "--stage", std::to_string(fullest.index), "--seed", std::to_string(options.seed)};
    if (options.quick)
        game.push_back("--quick");
    // Both --only parts return before the floor is run, which is why their reports have no figures
    // relative to it.
    if (options.only == kDrags) {
        game.insert(game.end(), {"--only", kDrags});
        PrintDrags(options, fullest, RunChild(game));
        return EXIT_SUCCESS;
    }
    if (options.only == kOpenings) {
        game.insert(game.end(), {"--only", kOpenings});
        PrintOpenings(options, RunChild(game));
        return EXIT_SUCCESS;
    }
    const std::string frames = std::to_string(options.quick ? kQuickFloorFrames : kFloorFrames);
    // The first process to load the graphics drivers reads them from the disk; neither measured part should.
    RunChild({"--child", "floor", "--frames", "1", "--idle", "0"});
    // This report gives the frame times, peak memory and idle share; its own first picture isn't
    // used, as CompareStarts measures that separately.
    const Report floor = RunChild({"--child", "floor", "--frames", frames, "--idle", options.quick ? "1" : "3"});
    const Starts starts = CompareStarts(game, options.quick ? 1 : kStartsCompared);
    // The full game run is an argument, so it finishes before Print writes its first line.
    Print(options, fullest, starts, floor, RunChild(game));
    return EXIT_SUCCESS;
}

} // namespace

// One program in three roles: --count runs the drags in this process, --child plays one measured
// part, and otherwise RunParts starts the children and prints. --count is looked at first and wins
// over --child.
int main(int argc, char** argv) {
    CLI::App cli("Speed and memory figures of Whiskfall, each beside its goal.", "whiskfall-bench");
    Options options;
    // Used only by --child floor, and only when --frames isn't given; RunParts passes a number
    // each time.
    int floorFrames = kFloorFrames;
    double idleSeconds = 0;
    cli.add_flag("--quick", options.quick, "A short run that only shows that everything works");
    cli.add_flag("--count", options.count,
                 "The fullest stage's drags alone on a steady clock, to count instructions with valgrind");
    cli.add_option("--seed", options.seed, "The random seed")->capture_default_str();
    cli.add_option("--only", options.only,
                   "Only the part named: 'openings', the longest frames as the lobby and the panels open; 'drags', "
                   "the drags over the fullest stage and across the lobby, without the floor")
        ->check(CLI::IsMember({kOpenings, kDrags}));
    // The parts, each run by the benchmark in a process of its own.
    cli.add_option("--child", options.child)->check(CLI::IsMember({"floor", "game"}))->group("");
    cli.add_flag("--start-only", options.startOnly)->group("");
    cli.add_option("--spawned", options.spawned)->group("");
    cli.add_option("--stage", options.stage)->group("");
    cli.add_option("--frames", floorFrames)->group("");
    cli.add_option("--idle", idleSeconds)->group("");
    // Covers the runs as well as the parsing, so an exception from either ends in a message and an
    // exit code.
    try {
        cli.parse(argc, argv);
        if (options.count) {
            UseSoftwareRenderer();
            // Designated initializers must follow the order of GameRunDef's fields. `spawned` is
            // left at 0 here.
            return CountDrags({.seed = options.seed, .fullestStage = FindFullestStage().index, .quick = options.quick});
        }
        if (options.child == "floor")
            return RunFloor(options.spawned, floorFrames, idleSeconds);
        if (options.child == "game")
            return RunGame({.spawned = options.spawned,
                            .seed = options.seed,
                            .fullestStage = options.stage,
                            .quick = options.quick,
                            .onlyOpenings = options.only == kOpenings,
                            .onlyDrags = options.only == kDrags,
                            .onlyStart = options.startOnly});
        return RunParts(options);
    } catch (const CLI::ParseError& error) {
        // --help arrives here too, as CLI11 throws for it; exit() prints the text and gives the
        // matching code, 0 for help. This handler must stay ahead of the one for std::exception,
        // which ParseError derives from.
        return cli.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "whiskfall-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
