// The driver's own promises, on a sheet of widgets that lies over whatever the game shows.

#include "drive/commands.h"
#include "engine/base/frame_clock.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/widgets/controls/button.h"
#include "platform/clock.h"
#include "scenarios/scenario.h"

#include <filesystem>

namespace wf {
namespace {

using testing::EndsWith;

// Sends command lines to the driver and checks what they answer and what they change. Execute
// returns the answer even for a refused command, while Do is used where the command has to work.
// The pointer tests put this sheet over the game: its two buttons share a name, a size and a
// place, so only the path tells them apart and the later one covers the other. Frames and the wall
// clock are counted separately, and several tests depend on the exact number of each.
constexpr const char* kSheet = R"(<Templates>
  <Canvas name="Sheet" order="30000">
    <Node name="Lower" size="200 200"><Button name="btnTwin" sprite="Kit_Button_Red" size="200 120"/></Node>
    <Node name="Upper" size="200 200">
      <Button name="btnTwin" sprite="Kit_Button_Green" size="200 120"><Label text="Go" size="100 60"/></Button>
    </Node>
    <InputField name="inputName" sprite="Kit_Input" pos="0 400" size="600 100"/>
  </Canvas>
</Templates>)";

class DriverTest : public Scenario {
protected:
    Node& LaunchWithSheet() {
        Launch();
        Templates::Load(kSheet, "sheet.xml");
        Node& sheet = *Templates::Instantiate("Sheet", &World::Persistent());
        Game().RunFrames(1);
        return sheet;
    }
};

TEST_F(DriverTest, ARefusedCommandChangesNothing) {
    Launch({.sets = {"CurrencyPrefs.Currency=77"}});
    // Taken after the launch, so that any movement seen at the end comes from the commands.
    const int64_t clock = WallClock::UnixMicros();
    // The lines cover an empty command, an unknown one, arguments that are absent, surplus,
    // negative, not finite or too large, and names or values that do not exist. Each has to be
    // turned down before it does any part of its work.
    for (const char* line : {"",
                             "dance",
                             "wait",
                             "wait -1",
                             "wait nan",
                             "wait 1e99",
                             "wait 1 2",
                             "wait 1s",
                             "tap btnNowhere",
                             "press 1",
                             "press 1 2 thumb",
                             "drag",
                             "drag 1,2 3",
                             "drag 1,2 3,1e9",
                             "key Meow",
                             "focus maybe",
                             "clock soon",
                             "state now",
                             "get Nobody.Stage",
                             "set CurrencyPrefs.Currency {",
                             "set CurrencyPrefs.Currency \"lots\"",
                             "service network sometimes",
                             "service plumbing ok",
                             "solution",
                             "open UI_Popup_Nowhere",
                             "shot /no/such.png"}) {
        const Json answer = Execute(Game(), line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer.contains("error")) << line;
    }
    // Not one frame may have run: even a refused wait or drag must not move the game.
    EXPECT_EQ(FrameClock::Frame(), 0);
    EXPECT_EQ(WallClock::UnixMicros(), clock);
    EXPECT_EQ(Get("CurrencyPrefs.Currency"), 77);
}

TEST_F(DriverTest, TheWallClockRunsExactlyAndAloneWithoutTheFocus) {
    Launch({.now = "1970-01-02T00:00:00Z"});
    // A tenth of a second is 6 frames at 60 a second.
    Do("wait 0.1");
    Do("focus off");
    Do("wait 59.9");
    Do("clock -10");
    // The 59.9 seconds without the focus add no frame, yet the wall clock takes them: 0.1 + 59.9 -
    // 10 is 50 seconds past the start, which lies one day, 86400 seconds, after the epoch.
    EXPECT_EQ(FrameClock::Frame(), 6);
    EXPECT_EQ(WallClock::UnixMicros(), (86'400 + 50) * WallClock::kMicrosPerSecond);
}

TEST_F(DriverTest, ATapGoesToWhateverIsOnTop) {
    Node& sheet = LaunchWithSheet();
    Scope scope;
    int clicks = 0;
    sheet.Need("Upper").Need<Button>().OnClick.Add(&scope, [&] { ++clicks; });

    // The tap aims at the middle of the lower button, but the upper one lies there and gets the
    // click; the answer names the widget that was really hit.
    EXPECT_THAT(Do("tap Lower/btnTwin")["hit"].get<std::string>(), EndsWith("Sheet/Upper/btnTwin"));
    EXPECT_EQ(clicks, 1);
    // The scenario's own Tap is stricter than the command: it throws when something other than the
    // named widget takes the tap.
    EXPECT_THROW(Tap("Lower/btnTwin"), std::exception);
    EXPECT_EQ(Execute(Game(), "tap Twin")["ok"], false) << "half a name is no name";

    clicks = 0;
    // The point is the middle of the window, where the upper button lies. The first press and
    // release make one click; the second press is dropped when the focus goes, so its release
    // makes none.
    for (const char* line :
         {"press 270 480", "release", "press 270 480", "focus off", "release", "focus on", "wait 0.1"})
        Do(line);
    EXPECT_EQ(clicks, 1) << "a press that the focus cut short is no click";
}

TEST_F(DriverTest, WidgetsAreDescribedInWindowPixelsAndTakeTyping) {
    LaunchWithSheet();
    const Json nodes = Do("ui")["nodes"];
    const auto button =
        std::ranges::find_if(nodes, [](const Json& node) { return node.value("sprite", "") == "Kit_Button_Green"; });
    ASSERT_NE(button, nodes.end());
    // The button is 200 by 120 in the sheet and half that in window pixels. Around the middle at
    // 270, 480 this puts its corner at 270 - 50 and 480 - 30.
    EXPECT_EQ(button->at("rect"), Json({220, 450, 100, 60}));
    EXPECT_EQ(button->at("button"), true);
    EXPECT_EQ(Text("btnTwin"), "Go");

    // Left puts the caret between the two Korean letters, so backspace takes the first and leaves
    // the second. Each is several bytes long and has to go as a whole.
    for (const char* line : {"tap inputName", "type Mr 냥냥", "key Left", "key backspace"})
        Do(line);
    EXPECT_EQ(Text("inputName"), "Mr 냥");
}

TEST_F(DriverTest, ADragPassesThroughEachPointAtEightCellsASecond) {
    Launch();
    Scope scope;
    std::vector<Vec2> path;
    // Pointer positions arrive in window terms and are turned back through the camera into cells,
    // the unit the drag is given in.
    Input::OnPointerMove.Add(&scope, [&](Vec2 point) { path.push_back(Camera::MainView().Inverse().Point(point)); });
    Do("drag 0,0 2,0 2,-4");
    // One entry for the starting point, then 2 cells at 8 a second in 15 frames and 4 cells in 30.
    // The corner is therefore entry 15.
    ASSERT_EQ(path.size(), 1u + 15 + 30);
    EXPECT_LT(glm::distance(path[15], Vec2(2, 0)), 1e-3f);
    EXPECT_LT(glm::distance(path.back(), Vec2(2, -4)), 1e-3f);
    // The drag takes seven frames more than its 46 pointer positions, and it ends with the pointer
    // up.
    EXPECT_EQ(FrameClock::Frame(), 46 + 6 + 1);
    EXPECT_FALSE(Input::IsDown());
}

TEST_F(DriverTest, TheStateShowsTheLiveBoardAsTheSolutionIsPlayed) {
    StartAtStage(6);
    const Json before = State();
    EXPECT_EQ(before["scene"], "GameScene");
    EXPECT_EQ(before["stage"]["Index"], 6);

    // The solution is a list of driver commands, so its first move can be sent as it stands.
    Do(Game().Solution().front());
    const Json after = State();
    EXPECT_EQ(after["state"], "Playing");
    EXPECT_LT(after["time_left"], before["time_left"]);
    EXPECT_NE(after["stage"], before["stage"]);
}

TEST_F(DriverTest, AShotHasTheWindowsSize) {
    // A size other than the usual window's, so that a picture of the default size cannot pass.
    Launch({.size = Vec2i(300, 400)});
    const Bitmap picture = Game().Picture();
    EXPECT_EQ(Vec2i(picture.width, picture.height), Vec2i(300, 400));

    const std::string file = testing::TempDir() + fmt::format("whiskfall-shot-{}.png", getpid());
    Do("shot " + file);
    // Remove gives true only if there was a file, so this both proves that the shot was written
    // and cleans up after it.
    EXPECT_TRUE(std::filesystem::remove(file));
}

} // namespace
} // namespace wf
