// Plays every shipped stage's stored solution in the real game: by pointer, through the physics, with no booster.
// A hundred stages to a test, so that CTest spreads them over the processors. See docs/stages.md for what to do about
// one that is lost.
#include "scenarios/scenario.h"

#include "core/main.h"
#include "core/scenes/scene_manager_ex.h"
#include "core/stage/stage_data.h"
#include "core/stage/stage_state.h"
#include "stagegen/model/stage.h"

namespace wf {
namespace {

constexpr int kStagesPerTest = 100;
constexpr std::string_view kIntroduction = "UI_Panel_RevealGimmick";

class EveryStage : public Scenario, public testing::WithParamInterface<int> {
protected:
    /// A booster's unveiling would insist on its being used.
    void SkipBoosterGuides() {
        for (std::string_view booster : {"Clock", "Balloon", "Churu", "Rocket"})
            Do(fmt::format("setting Guide{} 1", booster));
    }

    void Enter(int stage) {
        Set("PlayPrefs.Stage", stage);
        Main::Scene().SwitchAsync(SceneName::Game);
        WaitForScene(SceneName::Game);
        ASSERT_EQ(StageState::CurrentStage->Index, stage);
        if (IsOpen(kIntroduction)) {
            WaitForScreen(kIntroduction);
            Tap("btnClose");
            WaitForScreenToClose(kIntroduction);
        }
    }

    void PlayAndExpectWin() {
        PlaySolution();
        const Json state = State();
        EXPECT_EQ(state["state"], "Success") << "boxes left: " << state["stage"].value("Boxes", Json());
        EXPECT_GT(state["time_left"].get<double>(), StageState::CurrentStage->TimeLimit / 2.0);
        EXPECT_THAT(TakeProblems(), testing::IsEmpty());
    }
};

TEST_P(EveryStage, IsWonByItsStoredSolution) {
    Start();
    SkipBoosterGuides();
    for (int stage = GetParam(); stage < GetParam() + kStagesPerTest; ++stage) {
        SCOPED_TRACE(fmt::format("stage {}", stage));
        ASSERT_NO_FATAL_FAILURE(Enter(stage));
        PlayAndExpectWin();
    }
}

INSTANTIATE_TEST_SUITE_P(From, EveryStage, testing::Range(1, stagegen::kStageCount, kStagesPerTest),
                         testing::PrintToStringParamName());

} // namespace
} // namespace wf
