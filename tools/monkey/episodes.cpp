#include "monkey/episodes.h"

#include "core/def.h"
#include "engine/base/random.h"
#include "monkey/monkey.h"
#include "platform/clock.h"

#include <fmt/chrono.h>
#include <fmt/core.h>
#include <fmt/format.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

extern char** environ;

namespace wf {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// The first stages, where the game teaches, and then farther and farther apart.
constexpr int kSpread[] = {1, 2, 3, 5, 8, 12, 13, 16, 20, 25, 45, 70, 100, 160, 400, 900, 1200, 1800, 2400};
/// The episodes that take up the save where the one before left it, as a player comes back to the game.
constexpr float kContinuingShare = 0.4f;
/// Where the driver's clock starts, unless an episode takes up a save.
constexpr std::string_view kFirstMorning = "2026-03-02T09:00:00Z";
/// The fresh episodes that start where an event or offer shows, rather than from the spread.
constexpr float kAtAnEventShare = 0.75f;
/// Of those, the ones in the endless league. Its icon shows only to a player past the last stage, while the other
/// events' icons show in most episodes, whatever event they start at.
constexpr float kInTheLeagueShare = 0.25f;
constexpr std::string_view kTheLeague = "endless league";

/// Where one event or offer shows: a save far enough on, and a day on which it runs (by its schedule in
/// assets/config/ContentsScheduleConfig.json, or the packs' windows), some an hour or two before one of its
/// boundaries. The fresh episodes that start at events take these in turn.
struct EventStart {
    std::string_view event;
    int fromStage;
    int toStage;
    std::string_view now;
    std::vector<std::string_view> sets = {};
    /// The meow chef is hidden, and a player reaches it only through the developer panel.
    bool opensTheChef = false;
};

/// For a stage to start, on the way to the developer panel.
constexpr std::string_view kFullOfLives = "CurrencyPrefs.Lives=5";
/// A week and a half before the Friday on which the travel deal may show.
constexpr std::string_view kLongAgo = "PlayPrefs.FirstSessionTime=5251017830427387904";
/// A player past the last stage has seen every event's and offer's first popup, which would otherwise fill the
/// lobby's queue for the whole episode; the league's own guide is still to come.
constexpr std::string_view kSeenItAll =
    R"(GuidePrefs.Guide={"LuckyPass":true,"SkyCatsle":true,"Profile":true,"Account":true,"Competition":true,)"
    R"("UFORace":true,"StarterPack":true,"KittyFishQuest":true,"RemoveAds":true,"CrossPromotion":true,)"
    R"("HalloweenPack":true,"Leaderboard":true,"ValentinePack":true,"Card":true,"SpringPack":true,"MysteryGem":true,)"
    R"("AprilFoolsPack":true,"Save":true,"FamilyPack":true,"InfiniteTimeTicket":true,"NewYearPackBuy":true,)"
    R"("FreeCash":true,"ChristmasPartyBuy":true,"Tapjoy":true,"TigerPack":true,"PiggyBank":true,"WeekendPack":true,)"
    R"("SmeltFestival":true,"TravelDeal":true,"MeowChef":true,"OneChoicePack":true,"CurrentStage":true})";
/// A player who has entered the endless league: its lobby icon shows, and the start button plays arena stages.
constexpr std::string_view kInTheLeague = "EndlessLeaguePrefs.IsParticipated=true";
/// A league entered in the period before, from 2026-12-07 12:00, with some medals: the launch closes it, and the lobby
/// opens the ranking in its result view.
const std::vector<std::string_view> kLeagueToCollect{
    kSeenItAll, kInTheLeague, "EndlessLeaguePrefs.LastResetTime=1796644800", "EndlessLeaguePrefs.IsClaimed=true",
    "EndlessLeaguePrefs.MedalCount=40"};

const std::vector<EventStart>& EventStarts() {
    static const std::vector<EventStart> starts{
        {"race", 30, 45, "2026-12-29T09:00:00Z"},
        {"race", 30, 60, "2026-12-30T07:30:00Z"},
        {"kitty fish quest", 30, 60, "2026-12-31T09:00:00Z"},
        {"kitty fish quest", 30, 60, "2027-01-04T06:30:00Z"},
        {"smelt festival", 35, 60, "2026-12-29T09:00:00Z"},
        {"smelt festival", 35, 60, "2027-01-01T07:00:00Z"},
        {"leaderboard", 40, 80, "2026-12-29T09:00:00Z"},
        {"leaderboard", 40, 80, "2027-01-03T11:00:00Z"},
        {"sky castle", 50, 90, "2026-12-29T09:00:00Z"},
        {"sky castle", 50, 90, "2026-12-31T07:00:00Z"},
        {"UFO race", 80, 120, "2026-12-29T09:00:00Z"},
        {"UFO race", 80, 120, "2027-01-02T09:00:00Z"},
        {"mystery gem", 100, 200, "2026-12-29T09:00:00Z"},
        {"mystery gem", 100, 200, "2027-01-01T07:00:00Z"},
        {"card collection", 95, 300, "2026-06-01T09:00:00Z"},
        {"card collection", 95, 300, "2026-07-31T22:00:00Z"},
        // Its icon shows only to a player who has entered it: before that, entered in mid-period and with the period's
        // end an hour and a half away, and with the last period's result to collect.
        {kTheLeague, 2401, 2401, "2026-12-29T09:00:00Z", {kSeenItAll}},
        {kTheLeague, 2401, 2401, "2026-12-28T15:00:00Z", {kSeenItAll, kInTheLeague}},
        {kTheLeague, 2401, 2401, "2027-01-04T10:30:00Z", {kSeenItAll, kInTheLeague}},
        {kTheLeague, 2401, 2401, "2026-12-30T09:00:00Z", kLeagueToCollect},
        {"lucky pass", 21, 100, "2026-12-29T09:00:00Z"},
        {"lucky pass", 21, 100, "2027-01-01T06:30:00Z"},
        {"piggy bank", 15, 40, "2026-12-29T09:00:00Z"},
        {"meow chef", 45, 100, "2026-12-29T09:00:00Z", {kFullOfLives}, true},
        {"meow chef", 45, 100, "2027-01-02T09:00:00Z", {kFullOfLives}, true},
        {"weekend pack", 15, 60, "2027-01-02T09:00:00Z"},
        {"one-choice pack", 24, 60, "2027-01-01T09:00:00Z"},
        {"travel deal", 50, 100, "2027-01-01T09:00:00Z", {kLongAgo}},
        {"tiger pack", 18, 60, "2026-12-29T09:00:00Z"},
        {"valentine pack", 18, 60, "2027-02-05T09:00:00Z"},
        {"spring pack", 18, 60, "2027-03-02T09:00:00Z"},
        {"april fools pack", 18, 60, "2027-03-30T09:00:00Z"},
        {"family pack", 18, 60, "2027-05-03T09:00:00Z"},
    };
    return starts;
}

/// Phones as tall as most, taller, and a tablet's shape.
constexpr std::string_view kSizes[] = {"540x960", "540x960", "540x1170", "720x960"};
/// A process that takes longer than this many real seconds for each second of game time, and ten minutes, has hung:
/// the game runs many times faster than real time, under the sanitizers too.
constexpr double kHangFactor = 2;
constexpr double kHangGraceSeconds = 600;
/// What a sanitizer or the runtime prints first when it ends a process.
constexpr std::string_view kCauses[] = {
    "ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "terminate called", "Assertion", "SUMMARY:"};

struct Start {
    int number = 0;
    /// The episode whose save this one takes up, when not 0; and how far the clock has moved since it ended, which
    /// may be back.
    int continues = 0;
    double gap = 0;
    uint64_t seed = 0;
    double seconds = 0;
    std::vector<std::string> sets;
    std::string lang;
    std::string size;
    /// The wall clock at the start of a fresh episode, and the event it starts at, if any.
    std::string now = std::string(kFirstMorning);
    std::string event;
    bool opensTheChef = false;
};

struct Outcome : EpisodeReport {
    double realSeconds = 0;
};

/// Adds one episode's to the whole, where each finding is counted once.
void Add(EpisodeReport& whole, const EpisodeReport& episode) {
    whole.played += episode.played;
    whole.commands += episode.commands;
    whole.stagesPlayed += episode.stagesPlayed;
    whole.stagesWon += episode.stagesWon;
    for (const std::string& finding : episode.findings) {
        if (std::ranges::find(whole.findings, finding) == whole.findings.end())
            whole.findings.push_back(finding);
    }
    whole.provoked.insert(episode.provoked.begin(), episode.provoked.end());
    for (const auto& [sight, times] : episode.reached)
        whole.reached[sight] += times;
}

std::string Duration(double seconds) {
    if (seconds < 0)
        return "-" + Duration(-seconds);
    const auto whole = static_cast<int64_t>(std::llround(seconds));
    if (whole >= 3600)
        return fmt::format("{}h{:02}m", whole / 3600, whole / 60 % 60);
    if (whole >= 60)
        return fmt::format("{}m{:02}s", whole / 60, whole % 60);
    return fmt::format("{}s", whole);
}

/// The stage to start from, what the player owns, and nothing for the rest.
std::vector<std::string> AnySave(Random& random, const std::vector<int>& stages) {
    std::vector<int> spread(std::begin(kSpread), std::end(kSpread));
    spread.insert(spread.end(), Def::GimmickTutorialStages.begin(), Def::GimmickTutorialStages.end());
    const std::vector<int>& from = stages.empty() ? spread : stages;
    std::vector<std::string> sets{fmt::format("PlayPrefs.Stage={}", random.Pick(from))};
    if (const float coins = random.Value(); coins < 0.25f)
        sets.push_back("CurrencyPrefs.Currency=0");
    else if (coins < 0.5f)
        sets.push_back("CurrencyPrefs.Currency=30000");
    if (const float lives = random.Value(); lives < 0.2f)
        sets.push_back("CurrencyPrefs.Lives=0");
    else if (lives < 0.35f)
        sets.push_back("CurrencyPrefs.Lives=1");
    if (random.Chance(0.5f)) {
        for (const std::string_view booster : {"Clock", "Balloon", "Churu", "Rocket", "InfiniteTimeTicket"})
            sets.push_back(fmt::format("CurrencyPrefs.{}={}", booster, random.Range(1, 4)));
    }
    return sets;
}

std::vector<Start> Starts(const Plan& plan) {
    Random random(plan.seed);
    std::vector<Start> starts;
    size_t atEvents = 0;
    size_t inTheLeague = 0;
    // The event starts in turn, those in the league apart from the others.
    const auto nextStart = [](bool isInTheLeague, size_t& turn) -> const EventStart& {
        for (;;) {
            const EventStart& at = EventStarts()[turn++ % EventStarts().size()];
            if ((at.event == kTheLeague) == isInTheLeague)
                return at;
        }
    };
    for (double left = plan.seconds; left > 0.5; left -= plan.episodeSeconds) {
        Start& start = starts.emplace_back();
        start.number = static_cast<int>(starts.size());
        start.seed = random.Next() >> 16;
        start.seconds = std::min(left, plan.episodeSeconds);
        // Mostly as most players have it.
        start.lang = random.Chance(0.6f) ? "en" : random.Chance(0.5f) ? "ko" : "ja";
        start.size = random.Pick(kSizes);
        if (starts.size() > 1 && random.Chance(kContinuingShare)) {
            start.continues = start.number - 1;
            start.gap = random.Chance(0.8f) ? random.Range(60.0f, 2 * 86400.0f) : -random.Range(60.0f, 86400.0f);
        } else {
            start.sets = AnySave(random, plan.stages);
            if (plan.stages.empty() && random.Chance(kAtAnEventShare)) {
                const bool isInTheLeague = random.Chance(kInTheLeagueShare);
                const EventStart& at = nextStart(isInTheLeague, isInTheLeague ? inTheLeague : atEvents);
                start.sets.front() = fmt::format("PlayPrefs.Stage={}", random.Range(at.fromStage, at.toStage + 1));
                start.sets.insert(start.sets.end(), at.sets.begin(), at.sets.end());
                start.now = at.now;
                start.event = at.event;
                start.opensTheChef = at.opensTheChef;
            }
        }
        start.sets.insert(start.sets.end(), plan.sets.begin(), plan.sets.end());
    }
    return starts;
}

/// The words that name an event's or offer's screens, icons and tabs, and the event; the first that a name holds.
constexpr std::pair<std::string_view, std::string_view> kEventWords[] = {
    {"Competition", "race"},
    {"EndlessLeague", "endless league"},
    {"EndlessLeaderboard", "endless league"},
    {"Leaderboard", "leaderboard"},
    {"UFORace", "UFO race"},
    {"SkyCatsle", "sky castle"},
    {"SmeltFestival", "smelt festival"},
    {"KittyFishQuest", "kitty fish quest"},
    {"MeowChefPack", "meow chef pack"},
    {"MeowChef", "meow chef"},
    {"LuckyPass", "lucky pass"},
    {"PiggyBank", "piggy bank"},
    {"MysteryGem", "mystery gem"},
    {"Card", "card collection"},
    {"WeekendPack", "weekend pack"},
    {"OneChoice", "one-choice pack"},
    {"TravelDeal", "travel deal"},
    {"Tiger", "tiger pack"},
    {"Valentine", "valentine pack"},
    {"Spring", "spring pack"},
    {"AprilFools", "april fools pack"},
    {"Family", "family pack"},
    {"Chuseok", "chuseok pack"},
};

/// How often each event's icon, panels and popups came into sight, with the names of what did.
void PrintReach(const std::map<std::string, int>& reached) {
    struct Reach {
        int icon = 0;
        int panel = 0;
        int popup = 0;
        std::vector<std::string> sights;
    };
    std::vector<std::pair<std::string_view, Reach>> events;
    for (const auto& [word, event] : kEventWords) {
        if (std::ranges::find(events, event, &std::pair<std::string_view, Reach>::first) == events.end())
            events.emplace_back(event, Reach{});
    }
    for (const auto& [sight, times] : reached) {
        const auto* word = std::ranges::find_if(
            kEventWords, [&](const auto& entry) { return sight.find(entry.first) != std::string::npos; });
        if (word == std::end(kEventWords))
            continue;
        Reach& reach = std::ranges::find(events, word->second, &std::pair<std::string_view, Reach>::first)->second;
        int& count = sight.starts_with("icon ")             ? reach.icon
                     : sight.find("UI_Popup") != sight.npos ? reach.popup
                                                            : reach.panel;
        count += times;
        reach.sights.push_back(fmt::format("{} {}", sight, times));
    }
    fmt::print("Reached, as the times that an icon, a panel or tab, and a popup came into sight:\n");
    for (const auto& [event, reach] : events)
        fmt::print("  {}: icon {}, panel {}, popup {}{}{}\n", event, reach.icon, reach.panel, reach.popup,
                   reach.sights.empty() ? "" : " - ", fmt::join(reach.sights, ", "));
}

std::string Self() {
    return fs::read_symlink("/proc/self/exe");
}

std::string FileOf(const std::string& out, const Start& start, std::string_view kind) {
    return fmt::format("{}/episode-{}.{}", out, start.number, kind);
}

std::string Iso8601(int64_t unixSeconds) {
    const auto time = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", utc);
}

/// The wall clock at its start: where the episode that it continues left it, and the gap.
std::string NowOf(const Start& start, const std::map<int, Outcome>& outcomes) {
    if (!start.continues)
        return start.now;
    return Iso8601(outcomes.at(start.continues).clock + static_cast<int64_t>(start.gap));
}

/// A continuing episode keeps the save that it started from, to be played again.
pid_t Spawn(const Start& start, const std::string& out, const std::string& now) {
    const std::string data = FileOf(out, start, "data");
    fs::remove_all(data);
    if (start.continues) {
        const std::string kept = FileOf(out, start, "start");
        fs::remove_all(kept);
        fs::copy(fmt::format("{}/episode-{}.data", out, start.continues), kept, fs::copy_options::recursive);
        fs::copy(kept, data, fs::copy_options::recursive);
    }
    fs::create_directories(data);
    std::vector<std::string> arguments{Self(),           "--child",
                                       "--episode-seed", std::to_string(start.seed),
                                       "--episode-time", fmt::format("{:.3f}", start.seconds),
                                       "--trace",        FileOf(out, start, "txt"),
                                       "--lang",         start.lang,
                                       "--size",         start.size,
                                       "--data-dir",     data,
                                       "--now",          now};
    if (start.opensTheChef)
        arguments.push_back("--open-the-chef");
    for (const std::string& set : start.sets) {
        arguments.push_back("--set");
        arguments.push_back(set);
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string report = FileOf(out, start, "report");
    const std::string log = FileOf(out, start, "log");
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, report.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        throw std::runtime_error(fmt::format("cannot start {}", argv[0]));
    return child;
}

/// The line that tells why a process ended, from its log.
std::string Cause(const std::string& log, std::string_view otherwise) {
    std::ifstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        for (const std::string_view cause : kCauses) {
            if (line.find(cause) != line.npos)
                return line.substr(line.find(cause));
        }
    }
    return std::string(otherwise);
}

Outcome Read(const Start& start, const std::string& out, int status, bool hung, double realSeconds) {
    Outcome outcome;
    outcome.realSeconds = realSeconds;
    bool isDone = false;
    std::ifstream lines(FileOf(out, start, "report"));
    for (std::string line; std::getline(lines, line);) {
        const size_t blank = line.find(' ');
        const std::string kind = line.substr(0, blank);
        const std::string rest = blank == line.npos ? "" : line.substr(blank + 1);
        if (kind == "played")
            outcome.played = std::stod(rest);
        else if (kind == "clock")
            outcome.clock = std::stoll(rest);
        else if (kind == "commands")
            outcome.commands = std::stoi(rest);
        else if (kind == "stages")
            outcome.stagesPlayed = std::stoi(rest);
        else if (kind == "won")
            outcome.stagesWon = std::stoi(rest);
        else if (kind == "finding")
            outcome.findings.push_back(rest);
        else if (kind == "provoked")
            outcome.provoked.insert(rest);
        else if (kind == "reached")
            outcome.reached[rest.substr(0, rest.rfind(' '))] += std::stoi(rest.substr(rest.rfind(' ') + 1));
        else if (kind == "done")
            isDone = true;
    }
    const std::string log = FileOf(out, start, "log");
    const std::string how = WIFSIGNALED(status) ? fmt::format("signal {}", WTERMSIG(status))
                                                : fmt::format("exit code {}", WEXITSTATUS(status));
    if (hung)
        outcome.findings.push_back("hung: no end after " + Duration(outcome.realSeconds));
    else if (!isDone)
        outcome.findings.push_back("crashed: " + Cause(log, how));
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        outcome.findings.push_back("at exit: " + Cause(log, how));
    if (!isDone) {
        outcome.played = start.seconds; // at most; the trace tells how far it got
        outcome.clock = *WallClock::ParseIso8601(start.now);
    }
    return outcome;
}

void Print(const Start& start, const Outcome& outcome, const std::string& out, const std::string& now) {
    const std::string at = start.event.empty() ? "" : fmt::format(", at the {}", start.event);
    const std::string from = start.continues ? fmt::format("the save of episode {}, with the clock {} on",
                                                           start.continues, Duration(start.gap))
                                             : fmt::format("{} {}{}", now, fmt::join(start.sets, " "), at);
    fmt::print("episode {} ({} {} {}): {} of game time in {}, {} commands, {} stages played, {} won: {}\n",
               start.number, start.lang, start.size, from, Duration(outcome.played), Duration(outcome.realSeconds),
               outcome.commands, outcome.stagesPlayed, outcome.stagesWon,
               outcome.findings.empty() ? "nothing found" : "FOUND");
    for (const std::string& finding : outcome.findings)
        fmt::print("  - {}\n", finding);
    for (const std::string& problem : outcome.provoked)
        fmt::print("  ~ while a service failed: {}\n", problem);
    if (!outcome.findings.empty()) {
        std::string sets;
        for (const std::string& set : start.sets)
            sets += fmt::format(" --set {}", set);
        const std::string save =
            start.continues ? fmt::format("cp -r {} again && ", FileOf(out, start, "start")) : "mkdir again && ";
        fmt::print("  its log: {}\n  again: {}{}/whiskfall-drive --data-dir again --now {} --seed {} --lang {} "
                   "--size {}{} < {}\n",
                   FileOf(out, start, "log"), save, fs::path(Self()).parent_path().string(), now, start.seed,
                   start.lang, start.size, sets, FileOf(out, start, "txt"));
    }
    std::fflush(stdout);
}

} // namespace

bool RunPlan(const Plan& plan) {
    std::string out = plan.out;
    if (out.empty()) {
        std::string pattern = fs::temp_directory_path() / "whiskfall-monkey-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        out = pattern;
    }
    fs::create_directories(out);
    setenv("UBSAN_OPTIONS", "print_stacktrace=1", 0);

    const std::vector<Start> starts = Starts(plan);
    struct Running {
        const Start* start;
        Clock::time_point since;
        std::string now;
    };
    std::map<pid_t, Running> running;
    std::map<int, Outcome> outcomes;
    std::vector<bool> isStarted(starts.size());
    // The first that has not started and whose save, if it takes one up, is there.
    const auto next = [&]() -> const Start* {
        for (const Start& start : starts) {
            if (!isStarted[start.number - 1] && (!start.continues || outcomes.contains(start.continues)))
                return &start;
        }
        return nullptr;
    };
    EpisodeReport whole;
    const Clock::time_point began = Clock::now();
    const auto secondsSince = [](Clock::time_point since) {
        return std::chrono::duration<double>(Clock::now() - since).count();
    };
    while (outcomes.size() < starts.size()) {
        for (const Start* start; std::ssize(running) < plan.jobs && (start = next());) {
            isStarted[start->number - 1] = true;
            const std::string now = NowOf(*start, outcomes);
            running[Spawn(*start, out, now)] = {start, Clock::now(), now};
        }
        int status = 0;
        pid_t ended = waitpid(-1, &status, WNOHANG);
        bool hung = false;
        if (ended == 0) {
            for (const auto& [pid, each] : running) {
                if (secondsSince(each.since) > kHangFactor * each.start->seconds + kHangGraceSeconds) {
                    kill(pid, SIGKILL);
                    ended = waitpid(pid, &status, 0);
                    hung = true;
                    break;
                }
            }
        }
        if (ended <= 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        const Running each = running.at(ended);
        running.erase(ended);
        const Outcome& outcome = outcomes[each.start->number] =
            Read(*each.start, out, status, hung, secondsSince(each.since));
        Print(*each.start, outcome, out, each.now);
        Add(whole, outcome);
    }

    fmt::print("{} episodes from seed {}: {} of game time in {}, {} commands, {} stages played, {} won; {}\n",
               starts.size(), plan.seed, Duration(whole.played), Duration(secondsSince(began)), whole.commands,
               whole.stagesPlayed, whole.stagesWon,
               whole.findings.empty() ? "nothing found" : fmt::format("{} findings", whole.findings.size()));
    PrintReach(whole.reached);
    if (!whole.provoked.empty())
        fmt::print("Logged while a service failed, and not counted: {} problems\n", whole.provoked.size());
    if (whole.findings.empty() && plan.out.empty())
        fs::remove_all(out);
    else
        fmt::print("Each episode's commands, log and report are in {}\n", out);
    return whole.findings.empty();
}

} // namespace wf
