// What a stage tells the analytics services and the profile's counters: its start, its clear, and the boosters spent in
// it.
#include "scenarios/stage/booster_scenario.h"

namespace wf {
namespace {

class StageAnalyticsTest : public BoosterScenario {
protected:
    /// The calls of the service by that name, as name and arguments.
    std::vector<Json> Named(std::string_view service, std::string_view name) {
        std::vector<Json> found;
        for (const Json& call : Calls(service)) {
            const Json& args = call["args"];
            if (args.value("name", args.value("id", "")) == name)
                found.push_back(args);
        }
        return found;
    }
};

TEST_F(StageAnalyticsTest, AClearIsToldToEachServiceInItsOwnWords) {
    StartAtStage(5);
    Calls("decision");
    PlaySolution();
    Wait(1);
    EXPECT_EQ(Named("cloudanalytics", "bpw_levelclear_All").at(0)["parameters"]["level"], "005");
    EXPECT_EQ(Named("attribution", "bpw_levelclear_All").at(0)["attributes"]["level"], 5);
    EXPECT_EQ(Named("gameanalytics", "bpw_levelclear_5").size(), 1);
    const Json finish = Named("decision", "airflux.finishStage").at(0)["attributes"];
    EXPECT_EQ(finish["stageResult"], "success");
    EXPECT_EQ(finish["totalFinishedStage"], 5);
}

// The profile's "Hard wins" counts the wins of hard and very hard stages; the first-try wins count every stage.
class HardWins : public StageAnalyticsTest, public testing::WithParamInterface<std::pair<Difficulty, int>> {};

TEST_P(HardWins, AWinOfAHardOrVeryHardStageCountsAsAHardWin) {
    const auto [difficulty, hardWins] = GetParam();
    StageData stage = Draw({"R.r"});
    stage.Difficulty = difficulty;
    Play(stage);
    Drag({{0, 0}, {2, 0}});
    WaitUntil("the win", [] { return IsWon(); });
    Wait(1);
    EXPECT_EQ(Get("StatPrefs.HCW"), hardWins);
    EXPECT_EQ(Get("StatPrefs.FTW"), 1);
}

INSTANTIATE_TEST_SUITE_P(Stage, HardWins,
                         testing::Values(std::pair(Difficulty::Normal, 0), std::pair(Difficulty::Hard, 1),
                                         std::pair(Difficulty::SuperHard, 1)),
                         [](const auto& info) { return std::string(NameOf(info.param.first)); });

TEST_F(StageAnalyticsTest, ASpentBoosterIsReportedWithTheStageInThreeDigits) {
    PlayWith(Draw({"R.r", "B.b"}), ItemType::Balloon, 1, {0, 0});
    Calls("cloudanalytics");
    Use(ItemType::Balloon, {2, 1});
    const std::vector<Json> uses = Named("cloudanalytics", "bpw_item_use");
    ASSERT_EQ(uses.size(), 1);
    EXPECT_EQ(uses[0]["parameters"], Json({{"level", "030"}, {"item_id", "balloon"}, {"source", "ingame"}}));
}

} // namespace
} // namespace wf
