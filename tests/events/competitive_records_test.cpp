// The records of the streak race, the leaderboard, the endless league and the UFO race: their opponents' saved values
// and the older forms of the two races.
#include "save/format/field_stream.h"
#include "save/format/member_list.h"
#include "save/pref_tools.h"
#include "save/records/events/competition_prefs.h"
#include "save/records/events/endless_league_prefs.h"
#include "save/records/events/leaderboard_prefs.h"
#include "save/records/events/ufo_race_prefs.h"
#include "save/records/record_list.h"
#include "save/save_test.h"

#include "engine/base/json.h"

namespace wf {
namespace {

using CompetitiveRecords = SaveTest;

/// The streak race's record as an older version wrote it: flags where the state is now, and another kind of opponent.
struct OlderRace final : PrefRecord<OlderRace> {
    static constexpr std::string_view kKey = CompetitionPrefs::kKey;

    bool hasState = false;
    PrefValue<CompetitionState> state{CompetitionState::None, this};
    PrefValue<bool> isParticipated{true, this};
    PrefValue<bool> isFailed{false, this};
    std::vector<ProfileSett> profileSetts;
    std::vector<NisenoUser> nisenoUsers;

    void ListMembers(MemberList& list) override {
        if (hasState)
            list.Add("_state", state);
        list.Add("_isParticipated", isParticipated);
        list.Add("_isFailed", isFailed);
        list.Add("_profileSetts", profileSetts);
        list.Add("_nisenoUsers", nisenoUsers);
    }
};

std::unique_ptr<CompetitionPrefs> ReadAsTheRace(PrefData& older) {
    return std::unique_ptr<CompetitionPrefs>(static_cast<CompetitionPrefs*>(
        PrefIO::DeserializeFromBytes(*FindRecordType(CompetitionPrefs::kKey), PrefIO::SerializeToBytes(older))
            .release()));
}

TEST_F(CompetitiveRecords, AnOlderRaceFileTakesItsStateFromItsFlagsAndItsOpponentsFromTheOlderList) {
    using enum ProfileAvatarType;
    using enum ProfileFrameType;
    OlderRace older;
    older.isFailed.SetValue(true);
    older.profileSetts = {{Avatar_Red, Frame_Green, true}, {Avatar_Empty, Frame_Pink, false}};
    std::unique_ptr<CompetitionPrefs> race = ReadAsTheRace(older);
    ASSERT_TRUE(race);
    EXPECT_EQ(race->State.Value(), CompetitionState::Cooldown) << "a failed run outranks taking part";
    const std::vector<NisenoUser> converted = {{Avatar_Red, Frame_Green, true}, {Avatar_Empty, Frame_Pink, false}};
    EXPECT_EQ(race->NisenoUsers(), converted);

    // Written again, it holds nothing of the older form, and reads back the same.
    std::unique_ptr<CompetitionPrefs> again = ReadAsTheRace(*race);
    EXPECT_EQ(again->State.Value(), CompetitionState::Cooldown);
    EXPECT_EQ(again->NisenoUsers(), converted);
    OlderRace rewritten;
    FillFromStream(FieldOfRecord(rewritten), PrefIO::SerializeToBytes(*race));
    EXPECT_FALSE(rewritten.isFailed.Value()) << "the flags are dropped";
    EXPECT_TRUE(rewritten.profileSetts.empty());

    // A state that the file has wins over the flags, and newer opponents over older ones.
    older.hasState = true;
    older.state.SetValue(CompetitionState::Running);
    older.nisenoUsers = {{Avatar_Black, Frame_Red, false}};
    race = ReadAsTheRace(older);
    EXPECT_EQ(race->State.Value(), CompetitionState::Running);
    EXPECT_EQ(race->NisenoUsers(), older.nisenoUsers);

    // Taking part alone was a running race.
    OlderRace entered;
    EXPECT_EQ(ReadAsTheRace(entered)->State.Value(), CompetitionState::Running);
}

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
