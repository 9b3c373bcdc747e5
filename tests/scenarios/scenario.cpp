/*
 * Plays the whole game on behalf of a test: steps go through the driver, and waits run it one
 * frame at a time until a condition on its state holds. Launch or one of the Start methods has to
 * come first, because commands, taps and frames need the driver that Game() hands out. A step that
 * fails or a wait that runs out ends in Refuse with a message that says what was expected.
 */
#include "scenarios/scenario.h"

#include "core/boot/loading.h"
#include "core/main.h"
#include "core/scenes/scene_manager_ex.h"
#include "core/stage/stage_state.h"
#include "drive/commands.h"
#include "drive/inspection.h"
#include "drive/words.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "save/pref_tools.h"

namespace wf {
namespace {

/// Long enough for a screen's opening tweens.
constexpr double kSettleSeconds = 1;

// The Game scene becomes current before its stage is built, so a state of None there still counts
// as loading. The loader is checked for null before it is asked.
bool IsLoading() {
    const bool isBuildingStage = Main::Scene().IsCurrent(SceneName::Game) && StageState::State() == GameState::None;
    return isBuildingStage || Main::Scene().IsSwitching() ||
           (Main::Loader() && Main::Loader()->CurrentLoadingType() != LoadingType::None);
}

} // namespace

void Scenario::Launch(const DriverOptions& options) {
    // Emplacing destroys a driver that is already there before the new one is built, so two games
    // never overlap in one fixture.
    _driver.emplace(options);
}

void Scenario::Start(const DriverOptions& options) {
    Launch(options);
    WaitUntil("the first scene", [] { return Main::Scene().Current && !IsLoading(); });
}

void Scenario::StartAtStage(int stage, DriverOptions options) {
    // The options are a copy, so the caller's stay as they were. Stage 20 adds
    // "PlayPrefs.Stage=20" behind the settings already listed.
    options.sets.push_back(fmt::format("PlayPrefs.Stage={}", stage));
    Start(options);
}

Json Scenario::Do(std::string_view command) {
    Json answer = Execute(Game(), command);
    if (answer["ok"] != true)
        Refuse("{}: {}", command, answer["error"].get<std::string>());
    return answer;
}

Driver& Scenario::Game() {
    if (!_driver)
        Refuse("the game is not running");
    return *_driver;
}

void Scenario::WaitUntil(std::string_view what, const std::function<bool()>& isSo, double seconds) {
    // The condition is tested before any frame runs, so one that already holds costs no game time.
    // Patience is counted in frames, not on the clock: a slow machine does not run out sooner.
    for (int frames = 0; !isSo(); ++frames) {
        if (frames >= seconds * Driver::kFramesPerSecond)
            Refuse("waited {} s for {}; the scene is {}, with the screens {}", seconds, what,
                   World::ActiveScene().Name(), Json(OpenScreens()).dump());
        Game().RunFrames(1);
    }
}

void Scenario::WaitForScene(std::string_view name) {
    WaitUntil(name, [&] { return Main::Scene().IsCurrent(name) && !IsLoading(); });
}

void Scenario::WaitForScreen(std::string_view name) {
    WaitUntil(name, [&] { return IsOpen(name); });
    Wait(kSettleSeconds);
}

void Scenario::WaitForScreenToClose(std::string_view name) {
    WaitUntil(fmt::format("{} to close", name), [&] { return !IsOpen(name); });
}

void Scenario::WaitForWidget(std::string_view widget) {
    WaitUntil(widget, [&] { return IsVisible(widget); });
}

void Scenario::Tap(std::string_view widget) {
    const std::optional<WidgetInfo> target = FindWidget(widget);
    // Both paths end in a slash so that a prefix can only match whole names: "Popup/btn/" is no
    // prefix of "Popup/btnClose/".
    const std::string path = target ? target->node->Path() + '/' : "";
    const std::string hit = Game().Tap(widget).value_or("nothing") + '/';
    // A tap on a button's label is the button's, and one on a card may be taken by the button that fills it.
    if (!path.starts_with(hit) && !hit.starts_with(path))
        Refuse("the tap on {} was taken by {}", path, hit);
}

void Scenario::PlaySolution() {
    for (const std::string& command : Game().Solution())
        Do(command);
}

Json Scenario::Get(std::string_view property) {
    return PrefTools::Get(property);
}

void Scenario::Set(std::string_view property, const Json& value) {
    PrefTools::Set(property, value);
}

std::vector<std::string> Scenario::OpenScreens() {
    return OpenScreenNames();
}

bool Scenario::IsOpen(std::string_view screen) {
    return std::ranges::count(OpenScreens(), screen) > 0;
}

bool Scenario::IsVisible(std::string_view widget) {
    return FindWidget(widget).has_value();
}

std::string Scenario::Text(std::string_view widget) {
    if (const std::optional<WidgetInfo> top = FindWidget(widget)) {
        for (const WidgetInfo& each : ListWidgets()) {
            if (each.text && each.node->IsWithin(*top->node))
                return *each.text;
        }
    }
    Refuse("no visible text in '{}'", widget);
}

std::vector<Json> Scenario::Calls(std::string_view service) {
    const Json answer = Do("calls");
    // One answer covers all services, so the calls are sorted by service and kept. A look at
    // "audio" leaves those of "attribution" waiting for their own look, and the exchange empties
    // only the list asked for.
    for (const Json& call : answer["calls"])
        _calls[call["service"].get<std::string>()].push_back(call);
    return std::exchange(_calls[std::string(service)], {});
}

std::vector<std::string> Scenario::TakeProblems() {
    return Log::TakeProblems();
}

void Scenario::TearDown() {
    // The game is closed first, so that problems logged while it shuts down are counted too.
    Quit();
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

} // namespace wf
