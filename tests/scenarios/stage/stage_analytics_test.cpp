// What the analytics services hear of a stage: its start, its clear, and the boosters spent in it.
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
