// The screens that stop a stage, and the way back to it: the pause menu, and the rating popup over the result panel.
#include "scenarios/stage/booster_scenario.h"

#include "core/main.h"
#include "core/time/time_manager.h"
#include "drive/inspection.h"
#include "engine/widgets/image.h"
#include "platform/services/services.h"
#include "stage/hud/ui_game_scene.h"
#include "stage/hud/ui_stage_hud.h"

namespace wf {
namespace {

// Starts a small drawn stage with PlayWith, stops it by a screen, a result or a lost network, and
// reads the game through widgets, stored values and StageState. TimeLeft asks the running game for
// its clock at each call, so two readings around a Wait tell a held clock (equal) from a running
// one (less). The waits for a screen to open or close come before the next tap, because a tap
// lands on whatever lies on top at that moment.
class GoingOn : public BoosterScenario {
protected:
    double TimeLeft() { return State()["time_left"].get<double>(); }
};

TEST_F(GoingOn, ThePauseMenuHoldsTheClockAndItsCloseButtonLetsItRunAgain) {
    PlayWith(Draw({"R.r", "B.b"}), ItemType::Clock, 0, {0, 1});
    Tap("btnPause");
    WaitForScreen("UI_Panel_Settings");
    EXPECT_TRUE(IsVisible("btnHome"));
    EXPECT_FALSE(IsVisible("btnRestore")) << "the cloud is the lobby's";
    const double paused = TimeLeft();
    Wait(2);
    // Exact equality is meant: a held clock does not move at all, while even one frame of running
    // would change the reading.
    EXPECT_EQ(TimeLeft(), paused);
    Tap("btnClose");
    WaitForScreenToClose("UI_Panel_Settings");
    Wait(2);
    // Two seconds pass but only more than one is demanded, which leaves room for the way back into
    // play. Held at 58.0, the clock must read below 57.0.
    EXPECT_LT(TimeLeft(), paused - 1);
}

TEST_F(GoingOn, ALostConnectionHoldsTheBoardAndTheClockUntilItIsBack) {
    PlayWith(Draw({"R.r", "B.b"}), ItemType::Clock, 0, {0, 1});
    Services::SetBehaviour("network", {ServiceMode::Fail});
    // The game gets a second to notice the failure before the reference reading, so time that
    // still ran until then does not count against the hold.
    Wait(1);
    const double offline = TimeLeft();
    Wait(5);
    EXPECT_EQ(TimeLeft(), offline);

    // A stage begun under the warning lets go of the board as it starts, and must not take the first move.
    PlayUntouched(Draw({"R.r", "B.b"}), ItemType::Clock, 0);
    // The same drag is made twice, now and after the network is back. Only the second may start
    // play, which shows that the refusal came from the connection and not from the cell.
    Drag({{0, 1}});
    EXPECT_EQ(StageState::State(), GameState::Ready);

    Services::SetBehaviour("network", {ServiceMode::Ok});
    Wait(1);
    Drag({{0, 1}});
    EXPECT_EQ(StageState::State(), GameState::Playing);
    const double online = TimeLeft();
    Wait(2);
    EXPECT_LT(TimeLeft(), online - 1);
}

TEST_F(GoingOn, HomeDuringPlayAsksBeforeLeavingAndTheLifeSpentStaysSpent) {
    PlayWith(Draw({"R.r", "B.b"}), ItemType::Clock, 0, {0, 1});
    // Play has already taken one life of five. Checking it here gives the same check at the end
    // its meaning: leaving neither returns that life nor takes another.
    ASSERT_EQ(Get("CurrencyPrefs.Lives"), 4);
    Tap("btnPause");
    WaitForScreen("UI_Panel_Settings");
    Tap("btnHome");
    WaitForScreen("UI_Popup_LeaveGame");
    // The whole path is needed because the settings panel beneath has a btnClose of its own.
    Tap("UI_Popup_LeaveGame/Popup/btnClose");
    WaitForScreenToClose("UI_Popup_LeaveGame");
    EXPECT_TRUE(IsOpen("UI_Panel_Settings")) << "no is back to the settings";
    EXPECT_TRUE(StageState::IsPlaying());

    Tap("btnHome");
    WaitForScreen("UI_Popup_LeaveGame");
    Tap("btnLeave");
    WaitForScene("LobbyScene");
    EXPECT_EQ(StageState::LastResult, GameResult::GiveUp);
    EXPECT_EQ(Get("CurrencyPrefs.Lives"), 4);
}

TEST_F(GoingOn, ARetryDuringPlayStartsTheNextAttemptWithItsWholeTimeShown) {
    PlayWith(Draw({"R.r", "B.b"}), ItemType::Clock, 0, {0, 1});
    Wait(2);
    Tap("btnRetry");
    WaitForScreen("UI_Popup_Retry");
    // The top bar's button is also called btnRetry, so the path picks the one in the popup.
    Tap("UI_Popup_Retry/Popup/Content/btnRetry");
    WaitUntil("the stage to start again", [] { return StageState::State() == GameState::Ready; });
    Wait(1);
    const int limit = StageState::CurrentStage->TimeLimit;
    // A second has passed in the Ready state and the clock still shows the full limit, since it
    // runs only from the first move. A limit of 70 must be shown as 01:10.
    EXPECT_EQ(TimeLeft(), limit);
    EXPECT_EQ(Text("txtTime"), fmt::format("{:02}:{:02}", limit / 60, limit % 60));
}

TEST_F(GoingOn, TheCompletedPanelsCoinCounterLiesOnTheStagesOwnWhileThePanelComesIn) {
    PlayWith(Draw({"R.r", "B.b"}), ItemType::Clock, 0, {0, 1});
    // The two drags take each box across to its cat, which wins the stage and brings the panel in
    // by the normal way.
    Drag({{0, 0}, {2, 0}});
    Drag({{0, 1}, {2, 1}});
    WaitUntil("the completed panel", [this] { return IsOpen("UI_Panel_StageCompleted"); });
    const Rect stages = FindWidget("UI_GameScene/UI_CurrencyInfo").value().rect;
    // Twelve looks 50 ms apart cover the panel's entrance from 0 to 550 ms, so a counter that
    // slides or grows into place is caught on the way.
    for (int frame = 0; frame < 12; ++frame) {
        for (const WidgetInfo& widget : ListWidgets()) {
            if (widget.node->Name() == "UI_CurrencyInfo") {
                // Both corners are compared, so size counts as well as place. A counter shifted by
                // 0.6 gives 0.6 + 0.6 = 1.2 and fails.
                EXPECT_LT(glm::distance(widget.rect.min, stages.min) + glm::distance(widget.rect.max, stages.max), 1)
                    << widget.node->Path() << ", " << frame * 50 << " ms into the panel";
            }
        }
        Wait(0.05);
    }
}

TEST_F(GoingOn, TheRatingPopupStaysUntilItsCloseButtonAndThenTheResultPanelTakesTheTap) {
    PlayWith(Draw({"R.r", "B.b"}), ItemType::Clock, 0, {0, 1});
    Do("open UI_Panel_StageCompleted");
    Wait(3); // for its buttons to come in
    Do("open UI_Popup_Review");
    WaitForScreen("UI_Popup_Review");
    // The reply to the tap names the widget that took it. The button lies under the popup, so the
    // path must be one of the popup's.
    EXPECT_NE(Do("tap btnContinue")["hit"].get<std::string>().find("UI_Popup_Review"), std::string::npos)
        << "the popup covers the panel";
    Wait(1);
    EXPECT_TRUE(IsOpen("UI_Popup_Review")) << "a tap beside it is not an answer";
    Tap("UI_Popup_Review/Popup/btnClose");
    WaitForScreenToClose("UI_Popup_Review");
    EXPECT_NE(Do("tap btnContinue")["hit"].get<std::string>().find("UI_Panel_StageCompleted"), std::string::npos);
}

struct Warning {
    float secondsLeft;
    bool beats;
    bool flashes;
    /// Still flashing half a second on, when a single flash is over.
    bool keepsFlashing;
};

TEST_F(GoingOn, TheClockBeatsInTheLastMinuteFlashesOnceAt30And20AndWithoutABreakFrom10) {
    PlayWith(Draw({"R.r", "B.b"}), ItemType::Clock, 0, {0, 1});
    NyoTimer& clock = *Main::Time()[TimerKey::GameTime];
    Node& hud = UI_GameScene::Current()->StageHUD->GetNode();
    const Node& time = hud.Need("txtTime");
    const Image& warning = hud.Need<Image>("imgWarning");
    // Each is watched for 0.9 s, within which the whole seconds left stay the same. The order matters: time put back
    // above 10 seconds stops the flashing.
    const Warning kWarnings[] = {
        {70.95f, false, false, false}, {60.95f, true, false, false}, {45.95f, true, false, false},
        {30.95f, true, true, false},   {29.95f, true, false, false}, {20.95f, true, true, false},
        {10.95f, true, true, true},    {40.95f, true, false, false}, {61.95f, false, false, false},
    };
    for (const Warning& expected : kWarnings) {
        SCOPED_TRACE(expected.secondsLeft);
        // Add takes a difference, so this sets the clock to the wanted value. After the first row
        // it stands near 70.05, and about -9.1 brings it to 60.95.
        clock.Add(expected.secondsLeft - clock.Current());
        float largest = 0;
        float brightest = 0;
        float brightestLater = 0;
        for (int frame = 0; frame < 54; ++frame) {
            Game().RunFrames(1);
            largest = std::max(largest, time.Scale().x);
            // The 54 frames make 0.9 s, and the first 30 of them half a second. Keeping a peak for
            // each part separates a flash that has faded from one that goes on.
            float& brightestHere = frame < 30 ? brightest : brightestLater;
            brightestHere = std::max(brightestHere, warning.GetColor().a);
        }
        EXPECT_EQ(largest > 1.2f, expected.beats);
        EXPECT_EQ(std::max(brightest, brightestLater) > 0.5f, expected.flashes);
        // The limit is lower than for the flash itself: after a single flash the image must be
        // almost gone, not merely past its peak.
        EXPECT_EQ(brightestLater > 0.1f, expected.keepsFlashing);
    }
}

TEST_F(GoingOn, TheResultPanelsCoinCounterOpensTheStoreAndTheStoreGivesThePanelBack) {
    PlayWith(Draw({"R.r", "B.b"}), ItemType::Clock, 0, {0, 1});
    Do("open UI_Panel_StageCompleted");
    Wait(3);
    Tap("UI_Panel_StageCompleted/UI_CurrencyInfo");
    WaitForScreen("UI_Panel_Store");
    Tap("btnClose");
    WaitForScreenToClose("UI_Panel_Store");
    EXPECT_NE(Do("tap btnContinue")["hit"].get<std::string>().find("UI_Panel_StageCompleted"), std::string::npos);
}

} // namespace
} // namespace wf
