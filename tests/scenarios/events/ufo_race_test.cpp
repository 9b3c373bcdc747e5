// The UFO race: from stage 80, opponents who win on a five-minute tick, at each result and for the time away.
#include "core/main.h"
#include "events/competitive/ufo_race/ufo_race_manager.h"
#include "platform/clock.h"
#include "save/prefs.h"
#include "save/records/events/ufo_race_prefs.h"
#include "save/records/play_prefs.h"
#include "save/records/stat_prefs.h"
#include "scenarios/events/competitive_scenario.h"

namespace wf {
namespace {

using UFORace = CompetitiveScenario;

int MostOpponentWins() {
    int most = 0;
    for (const RaceDummy& dummy : Prefs::Get<UFORacePrefs>().RaceDummies())
        most = std::max(most, dummy.CurrentWinCount.Value());
    return most;
}

int AllOpponentWins() {
    int all = 0;
    for (const RaceDummy& dummy : Prefs::Get<UFORacePrefs>().RaceDummies())
        all += dummy.CurrentWinCount.Value();
    return all;
}

TEST_F(UFORace, ClearsWinARaceStageAndTheNextHasOneOpponentFewer) {
    LaunchHere("2026-12-29T10:00:00Z", {"PlayPrefs.Stage=79"});
    UFORaceManager& race = Main::UFORace();
    UFORacePrefs& prefs = Prefs::Get<UFORacePrefs>();
    EXPECT_FALSE(race.ShouldShowInLobby());
    Prefs::Get<PlayPrefs>().Stage.SetValue(80);
    EXPECT_TRUE(race.ShouldShowInLobby());
    ASSERT_TRUE(race.IsWaiting());
    EXPECT_EQ(prefs.RaceDummies().size(), 4u);
    race.GameClear();
    EXPECT_EQ(prefs.CurrentWinCount.Value(), 0);

    Calls("cloudanalytics");
    race.StartRace();
    EXPECT_TRUE(race.IsRacing());
    EXPECT_EQ(prefs.ActiveConcept(), "UFORace");
    const std::vector<Json> told = Calls("cloudanalytics");
    EXPECT_TRUE(std::ranges::any_of(told, [](const Json& call) {
        return call["args"]["name"] == "bpw_uforace_start" && call["args"]["parameters"]["entry_point"] == "lobby";
    }));
    // The third clear reaches the target, whatever the opponents did meanwhile.
    for (int clears = 0; clears < 3 && race.IsRacing(); ++clears) {
        race.GameClear();
        EXPECT_LE(MostOpponentWins(), clears + 1);
    }
    if (race.State() == UFORaceState::Won) {
        EXPECT_EQ(prefs.CurrentWinCount.Value(), 3);
        EXPECT_EQ(Prefs::Get<StatPrefs>().URW.Value(), 1);
        race.MoveToNextStage();
        EXPECT_EQ(prefs.CurrentStageLevel.Value(), 1);
        EXPECT_EQ(race.GetCurrentStageWinCount(), 4);
        EXPECT_EQ(prefs.RaceDummies().size(), 3u);
        EXPECT_TRUE(race.IsWaiting());
    } else {
        EXPECT_EQ(race.State(), UFORaceState::Lost);
        EXPECT_GE(MostOpponentWins(), 3);
        race.ResetCurrentStage();
        EXPECT_EQ(prefs.RaceDummies().size(), 4u);
        EXPECT_EQ(AllOpponentWins(), 0);
    }
}

TEST_F(UFORace, TheTimeAwayIsPlayedOutInTicksOfFiveMinutes) {
    LaunchElsewhere("2026-12-29T10:00:00Z", [] { Main::UFORace().StartRace(); }, {"PlayPrefs.Stage=100"});
    // Four minutes are not a tick, and the last active time stays for the next start.
    LaunchElsewhere("2026-12-29T10:04:00Z", [] {
        EXPECT_EQ(AllOpponentWins(), 0);
        EXPECT_EQ(Prefs::Get<UFORacePrefs>().LastActiveTime.Value(), WallClock::ParseIso8601("2026-12-29T10:00:00Z"));
    });
    // Twenty minutes are four ticks, of at most two wins each.
    LaunchHere("2026-12-29T10:20:00Z");
    const UFORacePrefs& prefs = Prefs::Get<UFORacePrefs>();
    EXPECT_LE(AllOpponentWins(), 8);
    EXPECT_LE(MostOpponentWins(), 3);
    EXPECT_EQ(prefs.LastActiveTime.Value(), WallClock::ParseIso8601("2026-12-29T10:20:00Z"));
    EXPECT_EQ(prefs.State.Value(), MostOpponentWins() >= 3 ? UFORaceState::Lost : UFORaceState::Racing);
}

TEST_F(UFORace, ANewPeriodStartsTheRaceAfresh) {
    LaunchElsewhere("2026-12-29T10:00:00Z",
                    [] {
                        Main::UFORace().StartRace();
                        Main::UFORace().GameClear();
                    },
                    {"PlayPrefs.Stage=100"});
    // Friday at eight the balloons take over.
    LaunchHere("2027-01-01T08:00:00Z");
    const UFORacePrefs& prefs = Prefs::Get<UFORacePrefs>();
    EXPECT_EQ(prefs.State.Value(), UFORaceState::Waiting);
    EXPECT_EQ(prefs.CurrentWinCount.Value(), 0);
    EXPECT_EQ(prefs.ActiveConcept(), "");
    EXPECT_EQ(Main::UFORace().CurrentConcept(), "AirBalloonRace");
    EXPECT_EQ(prefs.RaceDummies().size(), 4u);
}

TEST_F(UFORace, TheTimeLeftIsThatOfTheThemesRunAcrossItsEndEitherWay) {
    LaunchHere("2027-01-01T07:59:00Z", {"PlayPrefs.Stage=100"});
    UFORaceManager& race = Main::UFORace();
    EXPECT_EQ(race.GetRemainBiWeeklyCooldownMinutes(), "00h 01m");
    // Friday at eight: the balloons fly until Monday at eight, before the race itself has turned over.
    Do("clock 120");
    EXPECT_EQ(race.GetRemainBiWeeklyCooldownMinutes(), "02d 23h");
    // And back into Thursday, at 07:57.
    Do("clock -240");
    EXPECT_EQ(race.GetRemainBiWeeklyCooldownMinutes(), "00h 03m");
}

} // namespace
} // namespace wf
