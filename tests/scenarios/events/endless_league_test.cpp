// The endless league: periods of fourteen days from a Monday at noon, medals by difficulty, and the result of a period
// seen at the next launch.
#include "core/data/data_manager.h"
#include "core/main.h"
#include "core/stage/stage_data.h"
#include "core/stage/stage_state.h"
#include "events/competitive/endless_league/endless_league_manager.h"
#include "events/competitive/leaderboard/leaderboard_manager.h"
#include "platform/clock.h"
#include "save/prefs.h"
#include "save/records/events/endless_league_prefs.h"
#include "save/records/play_prefs.h"
#include "scenarios/events/competitive_scenario.h"

namespace wf {
namespace {

using EndlessLeague = CompetitiveScenario;

int64_t At(std::string_view time) {
    return WallClock::ParseIso8601(time).value();
}

// The save starts at stage 2400, which equals the highest stage index, so the league is still
// locked and a clear adds nothing to the score. Moving the stage to 2401 opens it in the same
// launch.
TEST_F(EndlessLeague, ArenaClearsEarnMedalsByDifficultyOnlyOnceEveryStageIsCleared) {
    LaunchHere("2026-12-29T10:00:00Z", {"PlayPrefs.Stage=2400"});
    EndlessLeagueManager& league = Main::EndlessLeague();
    const EndlessLeaguePrefs& prefs = Prefs::Get<EndlessLeaguePrefs>();
    EXPECT_EQ(Main::Data().GetMaxStageIndex(), 2400);
    EXPECT_FALSE(league.IsContentUnlocked());
    league.OnArenaClear();
    EXPECT_EQ(prefs.ArenaScore.Value(), 0);

    Prefs::Get<PlayPrefs>().Stage.SetValue(2401);
    ASSERT_TRUE(league.IsContentUnlocked());
    auto stage = std::make_shared<StageData>();
    // The league reads the stage being played from here. The test keeps its own pointer to the
    // same object, so changing the difficulty below changes what the next clear is worth.
    StageState::CurrentStage = stage;
    for (const auto& [difficulty, medals] :
         {std::pair{Difficulty::Normal, 1}, {Difficulty::Hard, 4}, {Difficulty::SuperHard, 9}}) {
        stage->Difficulty = difficulty;
        league.OnArenaClear();
        // The count runs on from clear to clear: 1 for normal, 1 + 3 = 4 after hard, 4 + 5 = 9
        // after super hard.
        EXPECT_EQ(prefs.MedalCount.Value(), medals);
    }
    league.OnArenaFail();
    // The score counts clears, not medals: three clears make 3, and the failure takes nothing from
    // either the score or the high score.
    EXPECT_EQ(prefs.ArenaScore.Value(), 3);
    EXPECT_EQ(prefs.HighScore.Value(), 3);

    // The arena plays none of the last hundred stages and none below 1001.
    for (int i = 0; i < 200; ++i) {
        const int drawn = league.GetRandomStageIndex();
        EXPECT_GE(drawn, 1150);
        EXPECT_LE(drawn, 2300);
    }
    const std::vector<EndlessLeagueRankData> rows = league.GetRankingList();
    // Nineteen opponents and the player.
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater{}, &EndlessLeagueRankData::MedalCount));
    EXPECT_EQ(league.GetMyRank(), std::ranges::find_if(rows, &EndlessLeagueRankData::IsMe)->Rank);
}

// Four launches share one save. The period runs from Monday 2026-02-16 at noon for fourteen days,
// so it ends on 2026-03-02 at noon; the launches fall within it, a second before its end, exactly
// at its end, and an hour before it again.
TEST_F(EndlessLeague, APeriodEndsAtNoonAndItsResultWaitsForTheNextLaunch) {
    // Periods close at a launch even before the league is open to the player.
    const std::vector<std::string> pastEveryStage{"PlayPrefs.Stage=2400"};
    LaunchElsewhere(
        "2026-02-20T10:00:00Z",
        [] {
            EXPECT_EQ(Main::EndlessLeague().CurrentPeriodStartTime(), At("2026-02-16T12:00:00Z"));
            EndlessLeaguePrefs& prefs = Prefs::Get<EndlessLeaguePrefs>();
            EXPECT_TRUE(prefs.IsClaimed());
            ASSERT_EQ(prefs.WeeklyDummies().size(), 19u);
            EXPECT_TRUE(std::ranges::all_of(prefs.WeeklyDummies(),
                                            [](const EndlessLeagueDummy& d) { return d.SourceBotId.has_value(); }));
            prefs.SetIsParticipated(true);
            // Level with the best that a top player of the pool can do: a tie is still first.
            prefs.MedalCount.SetValue(Main::Leaderboard().CalculateBotMedalsForDuration("V_0", 24 * 14));
            for (int n = 1; n < 1000; ++n) {
                // Keeps the highest medal count among the ids V_0 to V_999 over the whole period
                // of 24 * 14 = 336 hours. A lower count could let an opponent finish ahead and
                // break the first rank expected below.
                prefs.MedalCount.SetValue(
                    std::max(prefs.MedalCount.Value(),
                             Main::Leaderboard().CalculateBotMedalsForDuration(fmt::format("V_{}", n), 24 * 14)));
            }
            // From 20 February at 10:00 to 2 March at noon is ten days and two hours.
            EXPECT_EQ(Main::EndlessLeague().GetRemainWeeklyResetTime(), "10d 02h");
        },
        pastEveryStage);
    LaunchElsewhere(
        "2026-03-02T11:59:59Z",
        [] {
            EXPECT_TRUE(Prefs::Get<EndlessLeaguePrefs>().IsClaimed());
            // With one second to go the text already reads zero, since it drops the seconds, but
            // the period is still open and no result waits.
            EXPECT_EQ(Main::EndlessLeague().GetRemainWeeklyResetTime(), "00h 00m");
        },
        pastEveryStage);
    LaunchElsewhere(
        "2026-03-02T12:00:00Z",
        [] {
            const EndlessLeaguePrefs& prefs = Prefs::Get<EndlessLeaguePrefs>();
            // The end itself belongs to the next period: a launch exactly at noon closes the old
            // one and stores its rank and reward in the save.
            EXPECT_FALSE(prefs.IsClaimed());
            EXPECT_EQ(prefs.LastRank.Value(), 1);
            EXPECT_EQ(prefs.PendingRewardAmount.Value(), 3000);
            EXPECT_EQ(Main::EndlessLeague().GetResultRankingList().size(), 20u);
        },
        pastEveryStage);
    // Put back an hour, the clock finds the result waiting as it was.
    LaunchHere("2026-03-02T11:00:00Z", pastEveryStage);
    EndlessLeaguePrefs& prefs = Prefs::Get<EndlessLeaguePrefs>();
    EXPECT_FALSE(prefs.IsClaimed());
    int amount = 0;
    int rank = 0;
    // Returns true while a reward waits and hands the amount back through its argument. It has to
    // come before the new cycle, which clears the medals and the participation.
    ASSERT_TRUE(Main::EndlessLeague().CheckAndClaimPendingReward(amount, rank));
    EXPECT_EQ(amount, 3000);
    Main::EndlessLeague().StartNewWeeklyCycle();
    EXPECT_TRUE(prefs.IsClaimed());
    EXPECT_FALSE(prefs.IsParticipated());
    EXPECT_EQ(prefs.MedalCount.Value(), 0);
    EXPECT_EQ(prefs.WeeklyDummies().size(), 19u);
}

TEST(EndlessLeagueRewards, GoToTheFirstTen) {
    // Ranks 4 and 10 are the two ends of the band that earns 250, and 11 is the first rank that
    // earns nothing.
    for (const auto& [rank, coins] : {std::pair{1, 3000}, {2, 2000}, {3, 1000}, {4, 250}, {10, 250}, {11, 0}})
        EXPECT_EQ(EndlessLeagueManager::RankReward(rank), coins) << rank;
}

} // namespace
} // namespace wf
