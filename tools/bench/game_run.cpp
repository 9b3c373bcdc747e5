#include "bench/game_run.h"

#include "app/app.h"
#include "bench/measures.h"
#include "board/input/input_controller.h"
#include "collection/cards/develop/ui_dev_card.h"
#include "core/boot/loading.h"
#include "core/data/data_manager.h"
#include "core/main.h"
#include "core/scenes/scene_manager_ex.h"
#include "core/stage/stage_state.h"
#include "core/time/date_time.h"
#include "drive/driver.h"
#include "drive/inspection.h"
#include "engine/audio/audio.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/runtime.h"
#include "engine/window/offscreen.h"
#include "engine/window/window.h"
#include "events/progression/smelt_festival/smelt_festival_manager.h"
#include "lobby/develop/ui_dev_kitty_fish_quest.h"
#include "lobby/develop/ui_dev_meow_chef.h"
#include "lobby/root/ui_lobby_scene.h"
#include "lobby/tabs/ui_lobby_tabs.h"
#include "platform/clock.h"
#include "platform/main_thread_queue.h"
#include "platform/services/call_log.h"
#include "platform/settings.h"
#include "save/prefs.h"
#include "save/records/events/endless_league_prefs.h"
#include "save/records/play_prefs.h"
#include "stage/game_scene.h"
#include "ui/screens/screens.h"
#include "ui/screens/ui_manager.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <filesystem>
#include <sstream>

namespace wf::bench {
namespace {

/// A Saturday in the spring sale: every live event runs, and so do the weekend's, Friday's and the spring's packs.
constexpr char kStartTime[] = "2027-03-06T10:00:00Z";
/// Since the first session, enough for the travel deal.
constexpr int kDaysPlayed = 30;
constexpr double kPatienceSeconds = 30;
/// As fast as the driver drags.
constexpr float kDragCellsPerSecond = 8;
constexpr int kDragRestFrames = 6;
/// The same speed on the screen: a cell is 120 design pixels.
constexpr float kDragPixelsPerSecond = kDragCellsPerSecond * 120;
constexpr int kFramesPerSecond = 60;
/// For the stretches that only count what is left behind, not how long a frame takes.
constexpr int kUnpacedFrameRate = 1000;
constexpr std::string_view kIntroduction = "UI_Panel_RevealGimmick";
/// Across the lobby's window, clear of its buttons.
constexpr Vec2 kLobbyDragFrom{240, 1400};
constexpr Vec2 kLobbyDragTo{840, 1400};

/// How much of each the run does.
struct Lengths {
    int stageDragFrames;
    int lobbyDragFrames;
    int rebuilds;
    size_t screens;
    int firstStages;
    int laterStages;
    double unfocusedSeconds;
};

constexpr Lengths kFull{.stageDragFrames = 1200,
                        .lobbyDragFrames = 600,
                        .rebuilds = 5,
                        .screens = SIZE_MAX,
                        .firstStages = 50,
                        .laterStages = 500,
                        .unfocusedSeconds = 3};
constexpr Lengths kQuick{.stageDragFrames = 60,
                         .lobbyDragFrames = 60,
                         .rebuilds = 1,
                         .screens = 3,
                         .firstStages = 3,
                         .laterStages = 6,
                         .unfocusedSeconds = 1};

class TemporaryFolder {
public:
    TemporaryFolder() {
        if (!mkdtemp(path.data()))
            throw std::runtime_error("cannot create a folder like " + path);
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "whiskfall-bench-XXXXXX";
};

bool IsLoading() {
    return Main::Scene().IsSwitching() || (Main::Loader() && Main::Loader()->CurrentLoadingType() != LoadingType::None);
}

bool IsSceneReady(std::string_view scene) {
    return Main::Scene().IsCurrent(scene) && !IsLoading();
}

bool BoardTakesInput() {
    const GameState state = StageState::State();
    return IsSceneReady(SceneName::Game) && (state == GameState::Ready || state == GameState::Playing) &&
           InputController::IsAccepting();
}

double Whole(const FrameCost& frame) {
    return frame.Whole();
}

double Logic(const FrameCost& frame) {
    return frame.step + frame.prepare;
}

double DrawCalls(const FrameCost& frame) {
    return static_cast<double>(frame.drawn.drawCalls);
}

std::vector<double> Each(const std::vector<FrameCost>& frames, double (*figure)(const FrameCost&)) {
    std::vector<double> values;
    std::ranges::transform(frames, std::back_inserter(values), figure);
    return values;
}

/// The figures of frames during a drag, under a name such as "stage".
void ReportDrag(const std::string& name, const std::vector<FrameCost>& frames) {
    ReportFigure(name + ".frames", static_cast<double>(frames.size()));
    ReportFigure(name + ".logic.p99", Percentile(Each(frames, Logic), 0.99));
    ReportFigure(name + ".logic.median", Percentile(Each(frames, Logic), 0.5));
    ReportFigure(name + ".draw_calls.max", Percentile(Each(frames, DrawCalls), 1));
    ReportFigure(name + ".draw_calls.median", Percentile(Each(frames, DrawCalls), 0.5));
    ReportFigure(name + ".frame.p99", Percentile(Each(frames, Whole), 0.99));
    ReportFigure(name + ".frame.median", Percentile(Each(frames, Whole), 0.5));
}

struct Drag {
    /// In board coordinates.
    std::vector<Vec2> points;
    /// What the solution waits after it.
    double pause = 0;
};

/// "drag 1,2 1,5", "wait 0.7", ...
std::vector<Drag> ParseSolution(const std::vector<std::string>& commands) {
    std::vector<Drag> drags;
    for (const std::string& command : commands) {
        std::istringstream words(command);
        std::string verb;
        words >> verb;
        if (verb == "wait" && !drags.empty()) {
            double seconds = 0;
            words >> seconds;
            drags.back().pause += seconds;
        } else if (verb == "drag") {
            Drag& drag = drags.emplace_back();
            for (std::string point; words >> point;) {
                Vec2 at;
                if (std::sscanf(point.c_str(), "%f,%f", &at.x, &at.y) == 2)
                    drag.points.push_back(at);
            }
        }
    }
    return drags;
}

class GameRun {
public:
    explicit GameRun(const GameRunDef& def) : _def(def), _lengths(def.quick ? kQuick : kFull) {}

    void Go() {
        Start();
        if (_def.onlyStart)
            return Stop();
        // The lobby opens after a won stage, with what the win brings, to a player in every event.
        PlayFullestStage();
        JoinEveryEvent();
        OpenLobby();
        if (_def.onlyOpenings) {
            OpenStoreTab();
            OpenEveryScreen();
        } else if (_def.onlyDrags) {
            DragAcrossLobby();
        } else {
            DragAcrossLobby();
            OpenStoreTab();
            OpenEveryScreen();
            PlayManyStages();
            StandUnfocused();
            ReportFigure("game.peak_memory", PeakMemoryMegabytes());
        }
        Stop();
    }

private:
    void Start() {
        Log::SetThreshold(Log::Level::Warning);
        WallClock::RunFrom(*WallClock::ParseIso8601(kStartTime));
        CallLog::Disable();
        _window.emplace(WindowDef{.title = "Whiskfall", .icon = "Window_Icon"});
        _window->MeasureFrames([this](const FrameCost& cost) { Measured(cost); });
        ReportNote("renderer", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
        // As the game's main() does.
        _window->ShowFirstPicture();
        ReportFigure("game.first_picture", Now() - _def.spawned);
        AudioDevice::Open();
        _app.emplace(AppOptions{.dataDir = _data.path, .language = "en", .seed = _def.seed});
        TurnUntil("the first board", BoardTakesInput);
        ReportFigure("game.board_ready", Now() - _def.spawned);
        // A booster's unveiling would insist on its being used.
        for (std::string_view booster : {"Clock", "Balloon", "Churu", "Rocket"})
            Settings::SetJson(fmt::format("Guide{}", booster), 1);
    }

    void Stop() {
        Runtime::RequestQuit();
        Runtime::SetFocus(false);
        _app.reset();
        AudioDevice::Close();
        _window.reset();
    }

    void PlayFullestStage() {
        ReportFigure("stage.build.first", BuildStage(_def.fullestStage));
        std::vector<double> again;
        for (int build = 0; build < _lengths.rebuilds; ++build)
            again.push_back(BuildStage(_def.fullestStage));
        ReportFigure("stage.build.again", Percentile(again, 0.5));

        std::vector<FrameCost> frames;
        for (const Drag& drag : ParseSolution(StoredSolution(""))) {
            if (std::ssize(frames) >= _lengths.stageDragFrames || !BoardTakesInput())
                break;
            DragOnBoard(drag.points, frames);
            RunFrames(RoundToInt(drag.pause * kFramesPerSecond));
        }
        ReportDrag("stage", frames);
    }

    /// A save past every stage, a month after its first session, in the league and in the smelting: with the clock,
    /// every event's icon is on the side bars (the chef's is hidden by design) and every panel opens on what it shows
    /// in play.
    static void JoinEveryEvent() {
        PlayPrefs& play = Prefs::Get<PlayPrefs>();
        play.Stage.SetValue(Main::Data().GetMaxStageIndex() + 1);
        play.SetFirstSessionTime(DateTime::UtcNow().AddDays(-kDaysPlayed).ToBinary());
        Prefs::Get<EndlessLeaguePrefs>().SetIsParticipated(true);
        Main::SmeltFestival().Start();
    }

    void OpenLobby() {
        ReportOpening("lobby.open.longest", LongestFrameOf([] { Main::Scene().SwitchAsync(SceneName::Lobby); },
                                                           [] { return IsSceneReady(SceneName::Lobby); }));
        // What the lobby offers on arrival is not what is measured here.
        RunFrames(kFramesPerSecond);
        Main::UI().Clear();
        RunFrames(2);
    }

    void DragAcrossLobby() {
        std::vector<FrameCost> frames;
        Press(kLobbyDragFrom);
        const int legFrames = CeilToInt(glm::distance(kLobbyDragFrom, kLobbyDragTo) / kDragPixelsPerSecond *
                                        static_cast<float>(kFramesPerSecond));
        for (int frame = 1; std::ssize(frames) < _lengths.lobbyDragFrames; ++frame) {
            const float along =
                std::abs(std::fmod(static_cast<float>(frame) / static_cast<float>(legFrames) + 1, 2.0f) - 1);
            MoveTo(Lerp(kLobbyDragFrom, kLobbyDragTo, along), &frames);
        }
        Release();
        ReportDrag("lobby", frames);
    }

    /// The lobby's store tab, shown for the first time from inside a frame as its button shows it, until the bar has
    /// moved over; then home again, over which the screens open.
    void OpenStoreTab() {
        const int frames = CeilToInt(UI_LobbyTabs::LAYOUT_DURATION * static_cast<float>(kFramesPerSecond));
        const auto select = [](TabType tab) { return [tab] { UI_LobbyScene::Current()->OnTabSelect(tab); }; };
        ReportOpening("lobby.store_tab.longest", LongestFrameOf(
                                                     select(TabType::Store), [] { return true; }, frames));
        MainThreadQueue::Post(select(TabType::Home));
        RunFrames(frames);
    }

    /// Each screen, opened for the first time over the lobby from inside a frame, as a button would open it.
    void OpenEveryScreen() {
        int opened = 0;
        for (const Screens::Entry& screen : Screens::All()) {
            if (static_cast<size_t>(opened) >= _lengths.screens)
                break;
            const std::string name(screen.name);
            ReportOpening("screen." + name, LongestFrameOf([name] { Screens::OpenSample(name); }, [] { return true; },
                                                           kFramesPerSecond / 4));
            ++opened;
            Main::UI().Clear();
            RunFrames(2);
        }
        if (static_cast<size_t>(opened) < _lengths.screens) {
            OpenDeveloperPanel<UI_DevCard>([](UI_DevCard& panel) { panel.Set(true); });
            OpenDeveloperPanel<UI_DevKittyFishQuest>([](UI_DevKittyFishQuest& panel) { panel.Set(true); });
            OpenDeveloperPanel<UI_DevMeowChef>([](UI_DevMeowChef& panel) { panel.Set(); });
            opened += 3;
        }
        ReportFigure("screens.opened", opened);
    }

    /// As its button in the event's panel opens it, unlocked, over the lobby.
    template <class Panel>
    void OpenDeveloperPanel(void (*set)(Panel&)) {
        Panel* panel = nullptr;
        ReportOpening("screen." + std::string(TypeName<Panel>()), LongestFrameOf(
                                                                      [&panel, set] {
                                                                          panel = Main::UI().CreateComponent<Panel>();
                                                                          if (panel)
                                                                              set(*panel);
                                                                      },
                                                                      [] { return true; }, kFramesPerSecond / 4));
        if (panel)
            Main::UI().Destroy(panel);
        RunFrames(2);
    }

    /// Stage after stage, each built as the next stage is after a win, and what remains in memory.
    void PlayManyStages() {
        Prefs::Get<PlayPrefs>().Stage.SetValue(_def.fullestStage);
        TurnUntil("the stage scene", [] {
            if (!Main::Scene().IsCurrent(SceneName::Game) && !Main::Scene().IsSwitching())
                Main::Scene().SwitchAsync(SceneName::Game);
            return BoardTakesInput();
        });
        Runtime::SetTargetFrameRate(kUnpacedFrameRate);
        std::vector<double> builds;
        const int count = Main::Data().GetStageCount();
        for (int played = 1; played <= _lengths.laterStages; ++played) {
            builds.push_back(BuildStage((played - 1) % count + 1));
            RunFrames(2);
            if (played == _lengths.firstStages)
                ReportFigure("memory.first_stages", MemoryMegabytes());
        }
        ReportFigure("memory.later_stages", MemoryMegabytes());
        ReportFigure("stages.build.median", Percentile(builds, 0.5));
        ReportFigure("stages.build.p99", Percentile(builds, 0.99));
        ReportFigure("stages.build.max", Percentile(builds, 1));
        Runtime::SetTargetFrameRate(kFramesPerSecond);
    }

    /// The window loses the focus, as when the player turns to another, and stands still.
    void StandUnfocused() {
        PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        // The game saves as it goes to the background; that is not standing still.
        RunSeconds(0.5);
        const double processor = ProcessorSeconds();
        const double wall = Now();
        RunSeconds(_lengths.unfocusedSeconds);
        ReportFigure("unfocused.cpu", (ProcessorSeconds() - processor) / (Now() - wall));
        PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        RunFrames(2);
    }

    /// Builds a stage inside a frame, as the next stage is built after a win, and turns until its board takes input.
    /// Gives the seconds that the building took.
    double BuildStage(int stage) {
        double seconds = 0;
        Prefs::Get<PlayPrefs>().Stage.SetValue(stage);
        MainThreadQueue::Post([&seconds] {
            const double started = Now();
            if (GameScene* scene = GameScene::Current())
                scene->StartGame();
            seconds = Now() - started;
        });
        RunFrames(1);
        TurnUntil(fmt::format("stage {} to take input", stage), [this] {
            if (FindWidget(kIntroduction))
                Tap("btnClose");
            return BoardTakesInput();
        });
        return seconds;
    }

    /// Does something inside a frame and turns until `isDone`, and at least `frames` frames. Gives the longest.
    FrameCost LongestFrameOf(std::function<void()> action, const std::function<bool()>& isDone, int frames = 1) {
        std::vector<FrameCost> recorded;
        MainThreadQueue::Post(std::move(action));
        _recording = &recorded;
        RunFrames(frames);
        TurnUntil("the screen", isDone);
        _recording = nullptr;
        return recorded.empty() ? FrameCost{} : *std::ranges::max_element(recorded, {}, Whole);
    }

    /// The longest frame as a screen opens, and what it spent its time on.
    static void ReportOpening(const std::string& name, const FrameCost& longest) {
        ReportFigure(name, longest.Whole());
        const double sorting = longest.prepare - longest.drawn.loadingSeconds;
        ReportNote(name, fmt::format("step {:.1f}, loading {} pictures {:.1f}, sorting and batching {:.1f}, "
                                     "drawing {:.1f} ms",
                                     longest.step * 1000, longest.drawn.picturesLoaded,
                                     longest.drawn.loadingSeconds * 1000, sorting * 1000, longest.present * 1000));
    }

    // The pointer, through the window's own events. Points are in screen space.
    void Press(Vec2 point) {
        PushPointer(SDL_MOUSEMOTION, point);
        PushPointer(SDL_MOUSEBUTTONDOWN, point);
        _pointer = point;
        RunFrames(1);
    }
    void MoveTo(Vec2 point, std::vector<FrameCost>* recording) {
        PushPointer(SDL_MOUSEMOTION, point);
        _pointer = point;
        _recording = recording;
        RunFrames(1);
        _recording = nullptr;
    }
    void Release() {
        PushPointer(SDL_MOUSEBUTTONUP, _pointer);
        RunFrames(1);
    }
    void Tap(std::string_view widget) {
        if (const std::optional<WidgetInfo> found = FindWidget(widget)) {
            Press(found->rect.Center());
            Release();
        }
    }

    /// As the driver drags: through the points at a steady speed, a rest, and the release.
    void DragOnBoard(const std::vector<Vec2>& points, std::vector<FrameCost>& recording) {
        if (points.empty())
            return;
        Press(Camera::MainView().Point(points.front()));
        for (size_t leg = 1; leg < points.size(); ++leg) {
            const int frames =
                CeilToInt(glm::distance(points[leg - 1], points[leg]) * kFramesPerSecond / kDragCellsPerSecond);
            for (int frame = 1; frame <= frames; ++frame) {
                const float along = static_cast<float>(frame) / static_cast<float>(frames);
                MoveTo(Camera::MainView().Point(Lerp(points[leg - 1], points[leg], along)), &recording);
            }
        }
        for (int frame = 0; frame < kDragRestFrames; ++frame)
            MoveTo(_pointer, &recording);
        Release();
    }

    static void PushPointer(Uint32 type, Vec2 point) {
        const Vec2 pixel = Screen::ToWindow(point);
        SDL_Event event{};
        if (type == SDL_MOUSEMOTION) {
            event.motion = {
                .type = type, .timestamp = SDL_GetTicks(), .x = RoundToInt(pixel.x), .y = RoundToInt(pixel.y)};
        } else {
            event.button = {.type = type,
                            .timestamp = SDL_GetTicks(),
                            .button = SDL_BUTTON_LEFT,
                            .state = static_cast<Uint8>(type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED),
                            .clicks = 1,
                            .x = RoundToInt(pixel.x),
                            .y = RoundToInt(pixel.y)};
        }
        SDL_PushEvent(&event);
    }

    static void PushWindowEvent(SDL_WindowEventID kind) {
        SDL_Event event{};
        event.window = {.type = SDL_WINDOWEVENT, .timestamp = SDL_GetTicks(), .event = static_cast<Uint8>(kind)};
        SDL_PushEvent(&event);
    }

    // The loop, a turn at a time.
    void Measured(const FrameCost& cost) {
        ++_frames;
        if (_recording)
            _recording->push_back(cost);
    }
    void Turn() {
        if (!_window->Turn())
            throw std::runtime_error("the window closed");
    }
    void RunFrames(int count) {
        for (const int64_t end = _frames + count; _frames < end;)
            Turn();
    }
    void RunSeconds(double seconds) {
        for (const double end = Now() + seconds; Now() < end;)
            Turn();
    }
    void TurnUntil(std::string_view what, const std::function<bool()>& isSo) {
        for (const double end = Now() + kPatienceSeconds; !isSo();) {
            if (Now() > end)
                throw std::runtime_error(fmt::format("waited {} s for {}", kPatienceSeconds, what));
            Turn();
        }
    }

    GameRunDef _def;
    Lengths _lengths;
    TemporaryFolder _data;
    std::optional<Window> _window;
    std::optional<App> _app;
    int64_t _frames = 0;
    std::vector<FrameCost>* _recording = nullptr;
    Vec2 _pointer{0};
};

/// A frame of the drags, stepped and prepared. Kept out of line, for valgrind's --toggle-collect to find it.
[[gnu::noinline]] void CountedFrame(Renderer& renderer, const std::function<void()>& frame) {
    frame();
    renderer.Prepare();
}

/// The same frames of the fullest stage as GameRun plays, on the driver's clock.
class SteadyDrags {
public:
    explicit SteadyDrags(const GameRunDef& def)
        : _def(def), _lengths(def.quick ? kQuick : kFull), _driver({.seed = def.seed}) {}

    void Go() {
        FramesUntil("the first board", BoardTakesInput);
        for (std::string_view booster : {"Clock", "Balloon", "Churu", "Rocket"})
            Settings::SetJson(fmt::format("Guide{}", booster), 1);
        for (int build = 0; build <= _lengths.rebuilds; ++build)
            BuildStage(_def.fullestStage);
        for (const Drag& drag : ParseSolution(StoredSolution(""))) {
            if (_counted >= _lengths.stageDragFrames || !BoardTakesInput())
                break;
            DragOnBoard(drag.points);
            for (int frame = 0; frame < RoundToInt(drag.pause * kFramesPerSecond); ++frame)
                Frame([this] { _driver.RunFrames(1); });
        }
        fmt::print("Counted {} frames of stage {}'s drags.\n", _counted, _def.fullestStage);
    }

private:
    // Pictures that stand in for others, or were asked for ahead, are put on the graphics card between frames, as the
    // window does when it would sleep, but all of them, so that every run counts the same.
    void Frame(const std::function<void()>& frame) {
        frame();
        _offscreen.renderer.Prepare();
        _offscreen.renderer.Settle();
    }

    void Counted(const std::function<void()>& frame) {
        CountedFrame(_offscreen.renderer, frame);
        _offscreen.renderer.Settle();
        ++_counted;
    }

    void FramesUntil(std::string_view what, const std::function<bool()>& isSo) {
        for (int frame = 0; !isSo(); ++frame) {
            if (frame > kPatienceSeconds * kFramesPerSecond)
                throw std::runtime_error(fmt::format("waited {} s for {}", kPatienceSeconds, what));
            Frame([this] { _driver.RunFrames(1); });
        }
    }

    void BuildStage(int stage) {
        Prefs::Get<PlayPrefs>().Stage.SetValue(stage);
        MainThreadQueue::Post([] {
            if (GameScene* scene = GameScene::Current())
                scene->StartGame();
        });
        Frame([this] { _driver.RunFrames(1); });
        FramesUntil(fmt::format("stage {} to take input", stage), [this] {
            if (FindWidget(kIntroduction))
                _driver.Tap("btnClose");
            return BoardTakesInput();
        });
    }

    /// As GameRun drags, in whole window pixels as the mouse gives them.
    void DragOnBoard(const std::vector<Vec2>& points) {
        if (points.empty())
            return;
        Frame([&] { _driver.Press(Pixel(points.front())); });
        Vec2 last = points.front();
        for (size_t leg = 1; leg < points.size(); ++leg) {
            const int frames =
                CeilToInt(glm::distance(points[leg - 1], points[leg]) * kFramesPerSecond / kDragCellsPerSecond);
            for (int frame = 1; frame <= frames; ++frame) {
                last = Lerp(points[leg - 1], points[leg], static_cast<float>(frame) / static_cast<float>(frames));
                Counted([&] { _driver.Move(Pixel(last)); });
            }
        }
        for (int frame = 0; frame < kDragRestFrames; ++frame)
            Counted([&] { _driver.Move(Pixel(last)); });
        Frame([this] { _driver.Release(); });
    }

    static Vec2 Pixel(Vec2 boardPoint) {
        const Vec2 pixel = Screen::ToWindow(Camera::MainView().Point(boardPoint));
        return {RoundToInt(pixel.x), RoundToInt(pixel.y)};
    }

    GameRunDef _def;
    Lengths _lengths;
    Driver _driver;
    /// Made once the driver has given the screen its size.
    Offscreen _offscreen;
    int _counted = 0;
};

} // namespace

int RunGame(const GameRunDef& def) {
    GameRun(def).Go();
    return 0;
}

int CountDrags(const GameRunDef& def) {
    Log::SetThreshold(Log::Level::Warning);
    CallLog::Disable();
    SteadyDrags(def).Go();
    return 0;
}

} // namespace wf::bench
