// The fixture of the tests that play the whole game, through the driver:
//
//     TEST_F(Scenario, WinningAStageLeadsToTheNext) {
//         StartAtStage(3);
//         PlaySolution();
//         WaitForScreen("UI_Panel_StageCompleted");
//         EXPECT_EQ(Get("PlayPrefs.Stage"), 4);
//     }
//
// A step that cannot be done ends the test. So does a wait that runs out, and any problem that was logged fails it.
// The game is in this process, so a test may also reach into it through Main. CTest gives each test its own process.
#pragma once

#include "drive/driver.h"
#include "engine/base/json.h"
#include "save/storage/pref_io.h"

#include <gmock/gmock.h>

namespace wf {

class Scenario : public testing::Test {
protected:
    static constexpr double kPatienceSeconds = 15;

    /// Starts the game; no frame has run yet.
    void Launch(const DriverOptions& options = {});
    /// The same, and waits until the first play scene is showing and takes input.
    void Start(const DriverOptions& options = {});
    /// With a save at that stage. Up to stage 12 the game starts on the board, later in the lobby.
    void StartAtStage(int stage, DriverOptions options = {});
    /// Closes the window, for looking at what was saved.
    void Quit() { _driver.reset(); }

    /// Any of the driver's commands: Do("service store fail"). Gives the answer.
    Json Do(std::string_view command);
    /// Every visible widget, as `ui` lists them; a copy, so that a loop may walk it.
    Json Widgets() { return Do("ui")["nodes"]; }
    Driver& Game();

    void Wait(double seconds) { Game().Wait(seconds); }
    void WaitUntil(std::string_view what, const std::function<bool()>& isSo, double seconds = kPatienceSeconds);
    /// Until it is the active scene and the loading overlay has gone.
    void WaitForScene(std::string_view name);
    /// Until it is open and has had time to come in.
    void WaitForScreen(std::string_view name);
    void WaitForScreenToClose(std::string_view name);
    void WaitForWidget(std::string_view widget);

    /// Fails when something else takes the tap. To see who does, use Game().Tap.
    void Tap(std::string_view widget);
    /// In board coordinates: Drag({{1, 2}, {1, 5}}).
    void Drag(std::initializer_list<Vec2> points) { Game().Drag(points); }
    void PlaySolution();

    Json Get(std::string_view property);
    void Set(std::string_view property, const Json& value);
    Json State() { return Do("state"); }
    /// The open panels and popups, bottom first.
    std::vector<std::string> OpenScreens();
    bool IsOpen(std::string_view screen);
    bool IsVisible(std::string_view widget);
    /// Of a label, or of the first label below the widget.
    std::string Text(std::string_view widget);
    /// What the game has asked of one outside service since the last look at that service.
    std::vector<Json> Calls(std::string_view service);
    /// For a test that provokes problems: takes them, so that they do not fail it.
    std::vector<std::string> TakeProblems();
    /// What the next start would read.
    template <class Record>
    static std::unique_ptr<Record> OnDisk() {
        return std::unique_ptr<Record>(
            static_cast<Record*>(PrefIO().Deserialize(*FindRecordType(Record::kKey)).release()));
    }

    void TearDown() override;

private:
    std::optional<Driver> _driver;
    std::map<std::string, std::vector<Json>, std::less<>> _calls;
};

} // namespace wf
