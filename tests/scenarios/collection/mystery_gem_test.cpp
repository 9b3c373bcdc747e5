// The mystery gem: what counts where, the weekday and weekend layouts, a run's start, and stages paid in turn.
#include "collection/mystery_gem/mystery_gem_manager.h"
#include "core/main.h"
#include "save/prefs.h"
#include "save/records/events/mystery_gem_prefs.h"
#include "scenarios/lobby/lobby_scenario.h"

namespace wf {
namespace {

using Mission = MysteryGemMissionType;

class MysteryGemScenario : public LobbyScenario {
protected:
    static MysteryGemManager& Gem() { return Main::MysteryGem(); }
    static MysteryGemPrefs& Record() { return Prefs::Get<MysteryGemPrefs>(); }
    /// A taking part: past stage 100 with the how-to page seen.
    void StartTakingPart(DriverOptions options = {}) {
        options.sets.push_back(R"(GuidePrefs.Guide={"MysteryGem": true, "LuckyPass": true, "PiggyBank": true})");
        StartInLobby(120, std::move(options));
    }
    static int Count(int stage, int slot) { return Record().MissionProgress().at(stage)[static_cast<size_t>(slot)]; }
};

TEST_F(MysteryGemScenario, AReportCountsInEveryStageUpToItsTargetAndOnlyForAPlayerTakingPart) {
    StartTakingPart();
    Gem().AddMissionCount(Mission::CurrencyCollect, 700);
    EXPECT_EQ(Count(0, 1), 500) << "capped at the first stage's target";
    EXPECT_EQ(Count(1, 1), 700);
    EXPECT_EQ(Count(4, 1), 700);
    Gem().AddMissionCount(Mission::CurrencyCollect, 100);
    EXPECT_EQ(Count(0, 1), 500);
    EXPECT_EQ(Count(1, 1), 800);
    for (const Mission elsewhere : {Mission::StageClear, Mission::UFORace, Mission::CardCollect})
        Gem().AddMissionCount(elsewhere, 5); // in neither layout, or not on a Monday
    EXPECT_EQ(Count(0, 0) + Count(0, 2) + Count(0, 3), 0);

    Set("PlayPrefs.Stage", 99);
    Gem().AddMissionCount(Mission::MetaFishFeed, 10);
    EXPECT_EQ(Count(0, 2), 0);
}

// Thursday 07:59 UTC is still Thursday's event day; Friday's starts at the reset hour, with the weekend's missions in
// the same slots.
TEST_F(MysteryGemScenario, TheWeekendsMissionsTakeTheSlotsAtFriday8UtcAndTheCountsStay) {
    StartTakingPart({.now = "2026-03-06T07:59:00Z"});
    EXPECT_FALSE(Gem().IsWeekend());
    Gem().AddMissionCount(Mission::CurrencyCollect, 700);
    Gem().AddMissionCount(Mission::CardCollect, 1);
    EXPECT_EQ(Count(0, 1), 500);
    Do("clock 60");
    EXPECT_TRUE(Gem().IsWeekend());
    EXPECT_EQ(Gem().GetMissionTypeAtSlot(1), Mission::CardCollect);
    EXPECT_EQ(Gem().GetGemProgress(0), 1) << "500 stands against the weekend's 5 cards";
    EXPECT_EQ(Gem().GetCurrentTargetCount(0)[1], 5);
    Gem().AddMissionCount(Mission::CurrencyCollect, 50);
    EXPECT_EQ(Count(0, 3), 50) << "coins now count in the last slot";
    Do("clock -120");
    EXPECT_FALSE(Gem().IsWeekend());
}

TEST_F(MysteryGemScenario, ARunStartsAfreshWithItsThemeAndNotWhenTheClockGoesBack) {
    StartTakingPart({.now = "2026-03-05T20:00:00Z"});
    EXPECT_EQ(Gem().CurrentConcept(), "MysteryGem");
    Gem().AddMissionCount(Mission::MetaFishFeed, 30);
    Do("clock 43200"); // Friday 08:00
    EXPECT_EQ(Gem().CurrentConcept(), "MysteryPearl");
    Gem().OnForeground();
    EXPECT_EQ(Count(1, 2), 0);
    EXPECT_EQ(Record().LastResetTime.Value(), 1772784000) << "2026-03-06 08:00 UTC";

    Gem().AddMissionCount(Mission::SuperHardClear, 1);
    Do("clock -43200");
    Gem().OnForeground();
    EXPECT_EQ(Count(0, 0), 1) << "a clock set back starts nothing";
}

// Collecting a stage's coins counts towards the coin missions of the later stages as it is claimed: the page must not
// offer the same stage again for it.
TEST_F(MysteryGemScenario, DoneStagesPayInTurnAndACoinRewardOnlyOnce) {
    StartTakingPart();
    for (const auto& [mission, count] : {std::pair{Mission::SuperHardClear, 5},
                                         {Mission::CurrencyCollect, 1000},
                                         {Mission::MetaFishFeed, 100},
                                         {Mission::SkyCatsleFloor, 5}})
        Gem().AddMissionCount(mission, count);
    EXPECT_TRUE(Gem().IsCurrentStageClear());
    const int coins = Coins();
    Tap("UI_MysteryGemIcon");
    WaitForScreen("UI_Panel_RewardPage");
    Tap("UI_Panel_RewardPage/Background");
    Wait(1);
    EXPECT_EQ(Record().CurrentStage.Value(), 1);
    EXPECT_EQ(Coins(), coins + 200);
    EXPECT_TRUE(IsOpen("UI_Panel_RewardPage")) << "the second stage is done too";
    Tap("UI_Panel_RewardPage/Background");
    Wait(1.5);
    EXPECT_EQ(Record().CurrentStage.Value(), 2);
    EXPECT_EQ(Coins(), coins + 200 + 400);
    EXPECT_FALSE(IsOpen("UI_Panel_RewardPage"));
    EXPECT_EQ(Count(2, 1), 1600) << "the rewards' coins counted";
}

} // namespace
} // namespace wf
