// The records of the leaderboard, the endless league and the UFO race: their opponents' saved values and the UFO
// race's older form.
#include "save/pref_tools.h"
#include "save/records/events/endless_league_prefs.h"
#include "save/records/events/leaderboard_prefs.h"
#include "save/records/events/ufo_race_prefs.h"
#include "save/save_test.h"

#include "engine/base/json.h"

namespace wf {
namespace {

using CompetitiveRecords = SaveTest;

TEST_F(CompetitiveRecords, AnOpponentsScoreIsSavedWithItsRecordWhenMadeAndWhenRead) {
    Prefs::Initialize();
    LeaderboardPrefs& week = Prefs::Get<LeaderboardPrefs>();
    std::vector<LeaderboardDummy> dummies(2);
    dummies[0].UserId = "0badf00d";
    dummies[1].UserId = "cafe0001";
    week.SetWeeklyDummies(dummies);
    Prefs::SaveAllAndWait();
    week.WeeklyDummies()[1].Score.Add(4);
    EXPECT_TRUE(Prefs::IsDirty(LeaderboardPrefs::kKey));
    Prefs::SaveAllAndWait();
    EXPECT_EQ(OnDisk<LeaderboardPrefs>()->WeeklyDummies()[1].Score.Value(), 4);

    // Read back from a tool, the entries belong to their record as well.
    PrefTools::Set("UFORacePrefs.RaceDummy",
                   Json::parse(R"([{"ProfileName": "Mochi", "CurrentWinCount": {"Value": 2}}])"));
    Prefs::SaveAllAndWait();
    Prefs::Get<UFORacePrefs>().RaceDummies()[0].CurrentWinCount.Add(1);
    EXPECT_TRUE(Prefs::IsDirty(UFORacePrefs::kKey));
    EXPECT_EQ(PrefTools::Get("UFORacePrefs.RaceDummy")[0]["CurrentWinCount"]["Value"], 3);

    PrefTools::Set("EndlessLeaguePrefs.WeeklyDummies",
                   Json::parse(R"([{"UserId": "12345678", "SourceBotId": "V_7"}])"));
    Prefs::SaveAllAndWait();
    EXPECT_EQ(OnDisk<EndlessLeaguePrefs>()->WeeklyDummies()[0].SourceBotId, "V_7");
}

TEST_F(CompetitiveRecords, ARaceFromBeforeTheStateTakesItFromItsFlags) {
    Prefs::Initialize();
    UFORacePrefs& race = Prefs::Get<UFORacePrefs>();
    EXPECT_EQ(race.State.Value(), UFORaceState::Waiting);
    // A tool that sets one of the old flags reads the record as an older file would be read.
    for (const auto& [flag, value, state] : {
             std::tuple{"IsWin", true, UFORaceState::Won},
             {"IsLose", true, UFORaceState::Lost},
             {"IsWaiting", true, UFORaceState::Waiting},
             {"IsWaiting", false, UFORaceState::Racing},
         }) {
        race.Clear();
        PrefTools::Set(fmt::format("UFORacePrefs.{}", flag), value);
        EXPECT_EQ(race.State.Value(), state) << flag;
        for (const char* old : {"IsWaiting", "IsWin", "IsLose"})
            EXPECT_EQ(PrefTools::Get(fmt::format("UFORacePrefs.{}", old)), false);
    }
    // A record that has its state keeps it.
    race.State.SetValue(UFORaceState::Lost);
    Prefs::SaveAllAndWait();
    EXPECT_EQ(OnDisk<UFORacePrefs>()->State.Value(), UFORaceState::Lost);
}

} // namespace
} // namespace wf
