#include "monkey/monkey.h"

#include "board/board.h"
#include "board/board_manager.h"
#include "board/cell/cell.h"
#include "core/main.h"
#include "core/stage/stage_enums.h"
#include "core/stage/stage_state.h"
#include "core/utilities.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "drive/inspection.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/world.h"
#include "engine/widgets/pointer/pointer.h"
#include "lobby/root/lobby_icon.h"
#include "lobby/settings/support_config.h"
#include "platform/clock.h"
#include "platform/services/services.h"
#include "save/pref_tools.h"
#include "stage/boosters/ui_items.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>
#include <set>
#include <span>

namespace wf {
namespace {

/// What a player owns, which nothing may take below zero.
constexpr std::string_view kBalances[] = {
    "CurrencyPrefs.Currency",
    "CurrencyPrefs.Lives",
    "CurrencyPrefs.Clock",
    "CurrencyPrefs.Balloon",
    "CurrencyPrefs.Churu",
    "CurrencyPrefs.Rocket",
    "CurrencyPrefs.InfiniteTimeTicket",
    "MetaPrefs.MetaCurrency",
    "PiggyBankPrefs.Gold",
    "CardPrefs.BonusChestPoints",
};

/// In one place this long, whatever it does there, the monkey makes sure that it can leave.
constexpr double kRestlessSeconds = 180;
/// The time it gives itself to find the way out.
constexpr double kWayOutSeconds = 120;
/// Buttons whose names promise a way out, which it tries first when it looks for one.
constexpr std::string_view kWayOutWords[] = {"close", "back",  "exit", "quit",  "pause",   "home",    "ok",
                                             "next",  "claim", "skip", "later", "confirm", "collect", "continue"};
/// Buttons that move the game on, which it favours a little.
constexpr std::string_view kOnwardWords[] = {"play", "start", "go", "next", "continue", "retry", "claim", "ok"};
/// After a service has mended, so long its last failures may still come in, retries and their time-outs among them.
constexpr double kAnswerSeconds = 90;
/// Commands kept to tell what led up to a finding.
constexpr size_t kRecentCommands = 12;
/// Past this many, findings are only counted: something is badly wrong already.
constexpr size_t kMostFindings = 40;

struct Button {
    std::string path;
    /// Its centre, in window pixels.
    Vec2 pixel;
    bool isBooster = false;
    /// One of the lobby's icons, which open the events and offers.
    bool isLobbyIcon = false;
};

bool HasAnyWord(const Button& button, std::span<const std::string_view> words) {
    const std::string_view name = std::string_view(button.path).substr(button.path.rfind('/') + 1);
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return std::ranges::any_of(
        words, [&](std::string_view word) { return !std::ranges::search(name, word, {}, lower, lower).empty(); });
}

/// Missing content, a dead object's use and a frame that threw: no service's failure excuses them.
bool IsAlwaysTheGames(std::string_view problem) {
    static constexpr std::string_view kPrefixes[] = {"[Assets]", "[Templates]", "[Handle]", "[Driver]"};
    return std::ranges::any_of(kPrefixes, [&](std::string_view prefix) { return problem.starts_with(prefix); });
}

/// The buttons that a tap at their centre reaches, bottom first.
std::vector<Button> ReachableButtons() {
    std::vector<Button> buttons;
    for (const WidgetInfo& widget : ListWidgets()) {
        const Vec2 centre = widget.rect.Center();
        if (!widget.takesTaps || !Screen::Bounds().Contains(centre))
            continue;
        const Node* taker = Pointer::TapTaker(centre);
        if (taker && (taker == widget.node || taker->IsWithin(*widget.node) || widget.node->IsWithin(*taker)))
            buttons.push_back({widget.node->Path(), Screen::ToWindow(centre),
                               widget.node->Get<UI_ItemButton>() != nullptr,
                               widget.node->Get<ILobbyIcon>() != nullptr});
    }
    return buttons;
}

class Monkey {
public:
    explicit Monkey(const Episode& episode)
        : _episode(episode), _driver(std::in_place, DriverOptions{.dataDir = episode.dataDir,
                                                                  .now = episode.now,
                                                                  .seed = episode.seed,
                                                                  .lang = episode.lang,
                                                                  .size = Vec2i(episode.width, episode.height),
                                                                  .sets = episode.sets}),
          _random(episode.seed ^ 0x6d6f6e6b6579) {
        if (!episode.trace.empty())
            _trace.open(episode.trace);
    }

    EpisodeReport Play() {
        if (_episode.opensTheChef)
            OpenTheChef();
        while (Played() < _episode.seconds && !_isDone) {
            if (_solving.empty())
                Act();
            else
                SolveOn();
            Look();
        }
        _report.played = Played();
        _report.clock = WallClock::UnixSeconds();
        Close();
        return std::move(_report);
    }

private:
    double Played() const { return static_cast<double>(_frames) / Driver::kFramesPerSecond; }
    /// While a service that it upset fails or is silent, or could still answer for that.
    bool IsProvoked() const {
        return Played() <= _provokedUntil ||
               std::ranges::any_of(_upset, [](const auto& upset) { return upset.second.fails; });
    }

    /// As the window closes, the game saves; what goes wrong then counts too.
    void Close() {
        HealServices(true);
        const bool isProvoked = IsProvoked();
        _driver.reset();
        for (const std::string& problem : Log::TakeProblems()) {
            if (isProvoked && !IsAlwaysTheGames(problem))
                _report.provoked.insert(problem);
            else
                Find("logged as the game closed: " + problem);
        }
    }

    /// Carries out a driver command, as a script would have it carried out. A refusal is part of the game.
    Json Do(const std::string& command) {
        if (_trace.is_open())
            _trace << command << std::endl;
        _recent.push_back(command);
        if (_recent.size() > kRecentCommands)
            _recent.pop_front();
        ++_report.commands;
        Json answer = Execute(*_driver, command);
        _frames = _driver->Frames();
        return answer;
    }

    void Find(const std::string& what) {
        if (!_found.insert(what).second)
            return;
        if (_report.findings.size() < kMostFindings)
            _report.findings.push_back(what);
        Log::Warning("[Monkey] After {:.1f} s and {} commands, in {}: {}. The last commands: {}", Played(),
                     _report.commands, _driver ? Situation() : "the closed game", what, fmt::join(_recent, "; "));
    }

    // ---- acting

    void Act() {
        struct Choice {
            int weight;
            void (Monkey::*act)();
        };
        static constexpr Choice kChoices[] = {
            {34, &Monkey::TapAButton},     {5, &Monkey::TapAnywhere},  {5, &Monkey::Swipe},
            {22, &Monkey::DragOnTheBoard}, {7, &Monkey::UseABooster},  {8, &Monkey::Idle},
            {5, &Monkey::LeaveAndReturn},  {4, &Monkey::TurnTheClock}, {6, &Monkey::UpsetAService},
            {4, &Monkey::PressAKey},
        };
        if (IsFreshStage() && std::exchange(_stageIsFresh, false) && _random.Chance(0.5f))
            return StartSolving();
        int roll = _random.Range(0, 100);
        for (const Choice& choice : kChoices) {
            if ((roll -= choice.weight) < 0)
                return (this->*choice.act)();
        }
    }

    void Tap(Vec2 pixel) {
        Do(fmt::format("press {:.1f} {:.1f}", pixel.x, pixel.y));
        Do("release");
    }

    /// Any, or one of those that move the game on, as a player who wants to play would, or one of the lobby's icons,
    /// as one who wonders what an event is; now and then twice at once. Most events show themselves in the lobby's
    /// queue as it opens, but some only to a player who taps their icon.
    void TapAButton() {
        const std::vector<Button> buttons = ReachableButtons();
        if (buttons.empty())
            return Idle();
        std::vector<Button> onwards = buttons;
        std::erase_if(onwards, [](const Button& button) { return !HasAnyWord(button, kOnwardWords); });
        std::vector<Button> icons = buttons;
        std::erase_if(icons, [](const Button& button) { return !button.isLobbyIcon; });
        const float roll = _random.Value();
        const Vec2 pixel = (roll < 0.3f && !onwards.empty() ? _random.Pick(onwards)
                            : roll < 0.5f && !icons.empty() ? _random.Pick(icons)
                                                            : _random.Pick(buttons))
                               .pixel;
        Tap(pixel);
        if (_random.Chance(0.15f))
            Tap(pixel);
    }

    Vec2 AnyPixel() {
        const Vec2i size = Screen::WindowSize();
        return {_random.Range(0.0f, static_cast<float>(size.x)), _random.Range(0.0f, static_cast<float>(size.y))};
    }

    void TapAnywhere() { Tap(AnyPixel()); }

    /// A press that wanders: scrolls a list, turns a page, holds a button down.
    void Swipe() {
        Vec2 pixel = AnyPixel();
        Do(fmt::format("press {:.1f} {:.1f}", pixel.x, pixel.y));
        const Vec2 stride = _random.InsideUnitCircle() * _random.Range(2.0f, 40.0f);
        for (int frames = _random.Range(0, 40); frames > 0; --frames) {
            pixel += stride;
            Do(fmt::format("move {:.1f} {:.1f}", pixel.x, pixel.y));
        }
        Do("release");
    }

    static std::vector<Cell*> BoardCells(bool withBoxOnly) {
        const Board* board = Main::Board().Current();
        if (!board || !IsOnTheBoard())
            return {};
        std::vector<Cell*> cells = board->GetAllCells();
        if (withBoxOnly)
            std::erase_if(cells, [](const Cell* cell) { return !cell->Box; });
        return cells;
    }

    std::string BoardPoint(Vec2 point) { return fmt::format(" {:.2f},{:.2f}", point.x, point.y); }

    void DragOnTheBoard() {
        const std::vector<Cell*> boxes = BoardCells(true);
        if (boxes.empty())
            return TapAButton();
        if (_random.Chance(0.1f))
            return HaulAndLookAway(_random.Pick(boxes)->Position);
        const std::vector<Cell*> cells = BoardCells(false);
        Vec2 point = _random.Pick(boxes)->Position;
        std::string command = "drag" + BoardPoint(point);
        for (int leg = _random.Range(1, 5); leg > 0; --leg) {
            // Mostly to a neighbour, now and then across the board, and slightly off the cells' centres.
            point = _random.Chance(0.7f) ? point + Vec2(Utilities::GetIndex(_random.Pick(kDirections)))
                                         : _random.Pick(cells)->Position;
            command += BoardPoint(point + 0.3f * _random.InsideUnitCircle());
        }
        Do(command);
    }

    /// Takes hold of a box, and the phone rings before it is let go.
    void HaulAndLookAway(Vec2 point) {
        const auto pixelOf = [](Vec2 board) { return Screen::ToWindow(Camera::MainView().Point(board)); };
        const Vec2 from = pixelOf(point);
        Do(fmt::format("press {:.1f} {:.1f}", from.x, from.y));
        const Vec2 to = pixelOf(point + Vec2(Utilities::GetIndex(_random.Pick(kDirections))));
        for (int frame = 1; frame <= 6; ++frame) {
            const Vec2 pixel = Lerp(from, to, static_cast<float>(frame) / 6);
            Do(fmt::format("move {:.1f} {:.1f}", pixel.x, pixel.y));
        }
        LeaveAndReturn();
        Do("release");
    }

    void UseABooster() {
        std::vector<Button> boosters = ReachableButtons();
        std::erase_if(boosters, [](const Button& button) { return !button.isBooster; });
        if (boosters.empty())
            return DragOnTheBoard();
        Tap(_random.Pick(boosters).pixel);
        Do(fmt::format("wait {:.2f}", _random.Range(0.1f, 1.0f)));
        if (const std::vector<Cell*> cells = BoardCells(false); !cells.empty())
            Do("drag" + BoardPoint(_random.Pick(cells)->Position));
    }

    void Idle() {
        const float kind = _random.Value();
        const float seconds = kind < 0.7f   ? _random.Range(0.1f, 2.0f)
                              : kind < 0.95 ? _random.Range(2.0f, 20.0f)
                                            : _random.Range(20.0f, 120.0f);
        Do(fmt::format("wait {:.2f}", seconds));
    }

    /// Seconds that the clock jumps: a moment, a coffee, a night, a long weekend.
    double AnyJump() {
        static constexpr double kJumps[] = {5, 90, 1800, 4 * 3600, 26 * 3600, 3 * 86400};
        return _random.Range(0.5f, 1.5f) * _random.Pick(kJumps);
    }

    void LeaveAndReturn() {
        Do(_random.Chance(0.5f) ? "minimize" : "focus off");
        Do(fmt::format("wait {:.2f}", _random.Range(0.0f, 5.0f)));
        if (_random.Chance(0.6f))
            Do(fmt::format("clock {:.0f}", AnyJump()));
        Do("focus on");
    }

    /// Forwards mostly, and back as when the player mends a clock that ran ahead.
    void TurnTheClock() { Do(fmt::format("clock {:.0f}", _random.Chance(0.7f) ? AnyJump() : -AnyJump())); }

    /// For a while: a bad phone has its moments, and the network's fall blocks the whole game until it is back. A
    /// store that falls silent holds the game for half a minute, and answers what it took once it is back.
    void UpsetAService() {
        static constexpr std::string_view kModes[] = {"ok", "fail", "fail", "never"};
        const std::vector<std::string> names = Services::Names();
        const std::string& name = _random.Pick(names);
        const float delay = _random.Chance(0.6f) ? 0 : _random.Range(0.2f, 8.0f);
        const std::string_view mode = _random.Pick(kModes);
        Do(fmt::format("service {} {} {:.1f}", name, mode, delay));
        const double heals = Played() + _random.Range(5.0f, 240.0f);
        _upset[name] = {heals, mode != "ok"};
        if (mode != "ok")
            _provokedUntil = std::max(_provokedUntil, heals + delay + kAnswerSeconds);
    }

    /// Those whose while is over, or all.
    void HealServices(bool all) {
        for (auto upset = _upset.begin(); upset != _upset.end();) {
            if (all || upset->second.heals <= Played()) {
                Do(fmt::format("service {} ask", upset->first));
                // A long wait can keep it upset well past its while: what it took still answers from now on.
                if (upset->second.fails)
                    _provokedUntil = std::max(_provokedUntil, Played() + kAnswerSeconds);
                upset = _upset.erase(upset);
            } else {
                ++upset;
            }
        }
    }

    void PressAKey() {
        static constexpr std::string_view kKeys[] = {"Escape", "Escape", "Return", "Backspace", "Space", "Tab"};
        if (_random.Chance(0.2f))
            Do(fmt::format("type {}", _random.Range(0, 100000)));
        else
            Do(fmt::format("key {}", _random.Pick(kKeys)));
    }

    /// As a developer reaches the hidden chef: into a stage, twenty quick taps on its number, the access code, and
    /// the panel's button for the chef. Whatever greets it in the lobby it closes first.
    void OpenTheChef() {
        for (int tries = 0; tries < 30 && World::ActiveScene().Name() != "GameScene"; ++tries) {
            if (OpenScreenNames().empty()) {
                if (Do("tap btnGameStart")["ok"] != true)
                    Do("tap btnTabHome");
            } else if (Do("tap btnClose")["ok"] != true)
                Do("key Escape");
            Do("wait 2");
            Look();
        }
        Do("wait 3");
        for (int tap = 0; tap < 20; ++tap)
            Do("tap btnOpenDev");
        Do("tap InputPassword");
        Do("type " + SupportConfig::Get().DeveloperAccessCode);
        Do("key Return");
        Do("tap btnMeowChef");
        Do("wait 2");
    }

    // ---- playing a stage properly, now and then

    /// Ready for the first touch, which starts the clock, or playing.
    static bool IsOnTheBoard() {
        const GameState state = StageState::State();
        return state == GameState::Ready || state == GameState::InTutorial || state == GameState::Playing;
    }

    /// Shown, and nothing moved yet.
    bool IsFreshStage() const { return StageState::State() == GameState::Ready && _stageIsFresh; }

    void StartSolving() {
        const Json answer = Do("solution");
        if (answer["ok"] == true)
            _solving.assign(answer["commands"].begin(), answer["commands"].end());
    }

    /// A step of the stored solution, or, now and then, a look away from the game.
    void SolveOn() {
        if (!IsOnTheBoard()) {
            _solving.clear();
            return;
        }
        if (_random.Chance(0.08f)) {
            constexpr void (Monkey::*kDistractions[])() = {&Monkey::LeaveAndReturn, &Monkey::TurnTheClock,
                                                           &Monkey::UpsetAService, &Monkey::Idle};
            return (this->*_random.Pick(kDistractions))();
        }
        Do(_solving.front());
        _solving.erase(_solving.begin());
    }

    // ---- looking

    static std::string Situation() {
        return fmt::format("{} ({}) [{}]", World::ActiveScene().Name(), NameOf(StageState::State()),
                           fmt::join(OpenScreenNames(), ", "));
    }

    /// Counts each screen, and each of the lobby's icons ("icon UI_PiggyBankIcon") and tabs ("tab ..."), as it comes
    /// into sight.
    void NoteWhatIsInSight() {
        std::set<std::string> inSight;
        for (std::string& screen : OpenScreenNames())
            inSight.insert(std::move(screen));
        for (const WidgetInfo& widget : ListWidgets()) {
            if (widget.node->Get<ILobbyIcon>())
                inSight.insert("icon " + widget.node->Name());
            else if (widget.node->Name().starts_with("UI_LobbyPanel_"))
                inSight.insert("tab " + widget.node->Name());
        }
        for (const std::string& sight : inSight) {
            if (!_inSight.contains(sight))
                ++_report.reached[sight];
        }
        _inSight = std::move(inSight);
    }

    void Look() {
        NoteWhatIsInSight();
        for (const std::string& problem : Log::TakeProblems()) {
            if (problem.starts_with("[Driver] A frame threw"))
                _isDone = true;
            if (IsProvoked() && !IsAlwaysTheGames(problem))
                _report.provoked.insert(problem);
            else
                Find("logged: " + problem);
        }
        for (const std::string_view balance : kBalances) {
            if (const Json value = PrefTools::Get(balance); value.get<int64_t>() < 0)
                Find(fmt::format("{} fell below zero, to {}", balance, value.dump()));
        }
        if (Runtime::IsQuitRequested())
            _isDone = true;
        HealServices(false);
        FollowTheStage();
        if (!_isLeaving && HasStayedTooLong())
            FindTheWayOut();
    }

    void FollowTheStage() {
        const GameState state = StageState::State();
        if (state != _stageState) {
            _stageIsFresh = state == GameState::Ready;
            _report.stagesPlayed += _stageIsFresh;
            _report.stagesWon += state == GameState::Success;
            _stageState = state;
        }
    }

    /// Where it is, and what it could tap there.
    static std::string Place() {
        std::string place = Situation();
        for (const Button& button : ReachableButtons())
            place += ' ' + button.path;
        return place;
    }

    bool HasStayedTooLong() {
        if (std::string place = Place(); place != _place) {
            _place = std::move(place);
            _placeSince = Played();
        }
        return Played() - _placeSince > kRestlessSeconds;
    }

    /// Tries buttons that promise a way out first, then any, then waiting, and halfway through mends whatever
    /// service it had upset, since a screen may rightly wait for one; gives up after a while and tells.
    void FindTheWayOut() {
        _isLeaving = true;
        const std::string place = _place;
        const std::string situation = Situation();
        const double since = Played();
        while (Place() == place && Played() - since < kWayOutSeconds) {
            if (Played() - since > kWayOutSeconds / 2)
                HealServices(true);
            std::vector<Button> buttons = ReachableButtons();
            std::vector<Button> promising = buttons;
            std::erase_if(promising, [](const Button& button) { return !HasAnyWord(button, kWayOutWords); });
            const float roll = _random.Value();
            if (roll < 0.5f && !promising.empty())
                Tap(_random.Pick(promising).pixel);
            else if (roll < 0.75f && !buttons.empty())
                Tap(_random.Pick(buttons).pixel);
            else if (roll < 0.85f)
                Do("key Escape");
            else
                Do(fmt::format("wait {:.1f}", _random.Range(0.5f, 5.0f)));
            Look();
        }
        if (Place() == place) {
            std::vector<std::string> paths;
            for (const Button& button : ReachableButtons())
                paths.push_back(button.path);
            Find(fmt::format("cannot leave {} in {:.0f} s; it offers {}", situation, Played() - _placeSince,
                             paths.empty() ? "no button" : fmt::format("{}", fmt::join(paths, ", "))));
            _isDone = true;
        }
        _isLeaving = false;
    }

    const Episode& _episode;
    std::optional<Driver> _driver;
    int64_t _frames = 0;
    Random _random;
    std::ofstream _trace;
    EpisodeReport _report;
    std::set<std::string> _found;
    std::deque<std::string> _recent;
    bool _isDone = false;

    std::vector<std::string> _solving;
    GameState _stageState = GameState::None;
    bool _stageIsFresh = false;

    /// Services that answer otherwise for now, and when they mend.
    struct Upset {
        /// When it is to answer as it should again.
        double heals = 0;
        /// Made to fail or fall silent, rather than to succeed.
        bool fails = false;
    };
    std::map<std::string, Upset> _upset;
    /// Until then a service that it made fail or fall silent may still be answering, and whatever is logged is laid
    /// at its door.
    double _provokedUntil = 0;

    std::set<std::string> _inSight;
    std::string _place;
    double _placeSince = 0;
    bool _isLeaving = false;
};

} // namespace

EpisodeReport PlayEpisode(const Episode& episode) {
    return Monkey(episode).Play();
}

} // namespace wf
