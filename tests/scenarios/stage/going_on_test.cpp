// The screens that stop a stage, and the way back to it: the pause menu, and the rating popup over the result panel.
#include "scenarios/stage/booster_scenario.h"

namespace wf {
namespace {

class GoingOn : public BoosterScenario {
protected:
    double TimeLeft() { return State()["time_left"].get<double>(); }
};

TEST_F(GoingOn, ThePauseMenuHoldsTheClockAndItsBigButtonLetsItRunAgain) {
    PlayWith(Draw({"R.r", "B.b"}), ItemType::Clock, 0, {0, 1});
    Tap("btnPause");
    WaitForScreen("UI_Panel_Settings");
    const double paused = TimeLeft();
    Wait(2);
    EXPECT_EQ(TimeLeft(), paused);
    Tap("btnResume");
    WaitForScreenToClose("UI_Panel_Settings");
    Wait(2);
    EXPECT_LT(TimeLeft(), paused - 1);
}

TEST_F(GoingOn, ATapBesideTheRatingPopupPutsItAwayAndTheNextReachesTheResultPanel) {
    PlayWith(Draw({"R.r", "B.b"}), ItemType::Clock, 0, {0, 1});
    Do("open UI_Panel_StageCompleted");
    Wait(3); // for its buttons to come in
    Do("open UI_Popup_Review");
    WaitForScreen("UI_Popup_Review");
    EXPECT_NE(Do("tap btnContinue")["hit"].get<std::string>().find("UI_Popup_Review"), std::string::npos);
    WaitForScreenToClose("UI_Popup_Review");
    EXPECT_NE(Do("tap btnContinue")["hit"].get<std::string>().find("UI_Panel_StageCompleted"), std::string::npos);
}

} // namespace
} // namespace wf
