/*
 * Drives the streak race from its opening to a win, a loss or the end of its cycle, by reporting
 * stage results and moving the clock. Race() is the manager that takes those calls, and Record()
 * is the saved state in which steps, survivors, reward and pending animation can be read back.
 * Changes that depend on time are made by SyncStateWithTime, so the cases move the clock first and
 * synchronise afterwards. Where the number of survivors matters, Leave narrows a step's range to a
 * single value.
 */
#include "core/main.h"
#include "core/time/time_utilities.h"
#include "events/competitive/competition/competition_manager.h"
#include "save/prefs.h"
#include "scenarios/scenario.h"

namespace wf {
namespace {

using enum CompetitionState;

class CompetitionManagerTest : public Scenario {
protected:
    static CompetitionManager& Race() { return Main::Competition(); }
    static CompetitionPrefs& Record() { return Prefs::Get<CompetitionPrefs>(); }
    static int Survivors() { return Record().GetSurvivedNisenoCount(); }
    /// Knocks out nobody at that step, or exactly so many.
    static void Leave(int step, int survivors) { Race().Config.Steps[step] = {step, survivors, survivors}; }

    // Collects the parameters of the analytics calls with that name in the order they were made,
    // so the size of the result counts the events.
    std::vector<Json> Sent(std::string_view name) {
        std::vector<Json> found;
        for (const Json& call : Calls("cloudanalytics")) {
            if (call["args"].value("name", "") == name)
                found.push_back(call["args"]["parameters"]);
        }
        return found;
    }
};

TEST_F(CompetitionManagerTest, OpensAtStageThirtyWithAFieldOfNinetyNine) {
    StartAtStage(29);
    EXPECT_EQ(Race().State(), None);
    EXPECT_FALSE(Race().ShouldShowInLobby());
    EXPECT_EQ(Record().StartTime(), 0);

    // Reaching stage 30 is enough: nothing else is called before the race is Ready and its cycle
    // has started.
    Set("PlayPrefs.Stage", 30);
    EXPECT_EQ(Race().State(), Ready);
    EXPECT_EQ(Record().StartTime(), TimeUtilities::TimeCurrent());
    ASSERT_EQ(Record().NisenoUsers().size(), 99);
    EXPECT_EQ(Survivors(), 99);
    for (const NisenoUser& user : Record().NisenoUsers())
        EXPECT_NE(user.Avatar, ProfileAvatarType::Avatar_FamilyPack);
    EXPECT_TRUE(Race().ShouldShowInLobby());
}

TEST_F(CompetitionManagerTest, SevenClearsWinAShareOfThePrizeThatIsClaimedOnce) {
    StartAtStage(40);
    Calls("cloudanalytics");
    Race().Participate(true);
    EXPECT_EQ(Race().State(), Running);
    EXPECT_EQ(Sent("bpw_streakrace_start"), std::vector<Json>({{{"content_id", "LavaChase"}, {"is_double", "1"}}}));

    // Holds the survivors after each step, with the full field at index 0, so left[step - 1] is
    // the number before the step.
    std::vector<int> left{99};
    for (int step = 1; step <= 7; ++step) {
        Race().OnStageResult(true);
        left.push_back(Survivors());
        const CompetitionConfig::CompetitionStepRange range = Race().Config.Steps.at(step);
        // The field can only shrink, so both limits are capped by who was left: with a minimum of
        // 45 and 40 still running, 40 must stay.
        EXPECT_GE(left.back(), std::min(range.Min, left[step - 1])) << step;
        EXPECT_LE(left.back(), std::min(range.Max, left[step - 1])) << step;
        EXPECT_EQ(Record().PendingAnimData().FromStep, step - 1);
        const int knockedOut = left[step - 1] - left.back();
        // At most three of those knocked out are named for the animation, and fewer if fewer fell.
        EXPECT_EQ(Record().PendingAnimData().KilledNisemonoIndexes.size(), std::min(3, knockedOut)) << step;
    }
    EXPECT_EQ(Sent("bpw_streakrace_step_reached").size(), 7);
    EXPECT_EQ(Race().State(), Won);
    EXPECT_EQ(Record().PendingAnimData().Type, CompetitionPendingAnimType::Win);
    EXPECT_EQ(Record().PendingAnimData().ToStep, 7);
    // The prize is shared among the survivors and the player, who is the extra one, and rounded
    // down. With 9 others left it would be 20000 / 10 = 2000.
    const uint32_t prize = 20000 / (left.back() + 1);
    EXPECT_EQ(Record().ProvidedReward(), prize);

    // A stage cleared after the win changes nothing.
    Race().OnStageResult(true);
    EXPECT_EQ(Record().Step.Value(), 7);
    EXPECT_EQ(Race().ClaimReward(), prize);
    // The first claim uses up the reward, so a second one pays nothing.
    EXPECT_EQ(Race().ClaimReward(), 0u);
    EXPECT_EQ(Race().State(), Won) << "until the cycle ends";
    EXPECT_EQ(Sent("bpw_streakrace_reward_claim"), std::vector<Json>({{{"content_id", "LavaChase"},
                                                                       {"reward_id", "currency"},
                                                                       {"reward_amount", std::to_string(prize)}}}));
}

TEST_F(CompetitionManagerTest, ALostRunWaitsHalfAnHourWhileTheOthersRunOn) {
    StartAtStage(40);
    Race().Participate(false);
    for (int step = 0; step < 3; ++step)
        Race().OnStageResult(true);
    // Fixes the outcome of step 4, which is played for the others even though the player fails it.
    Leave(4, 45);
    Race().OnStageResult(false);
    EXPECT_EQ(Race().State(), Cooldown);
    // The player stays at the last step cleared, while the animation below goes from 3 to 4, where
    // the fall happens.
    EXPECT_EQ(Record().Step.Value(), 3);
    EXPECT_EQ(Survivors(), 45) << "the field goes on to step 4";
    const CompetitionPendingAnimData& anim = Record().PendingAnimData();
    EXPECT_EQ(anim.Type, CompetitionPendingAnimType::Failed);
    EXPECT_EQ(anim.FromStep, 3);
    EXPECT_EQ(anim.ToStep, 4);
    EXPECT_EQ(Race().GetRemainingCooldownTime(), "00:30:00");

    // The clock moved back keeps the wait; only reaching the retry time ends it.
    Do("clock -600");
    Race().SyncStateWithTime();
    // Ten minutes back make the wait ten minutes longer, because the retry time is kept as a
    // moment and not as a rest: 2400 s remain.
    EXPECT_EQ(Race().GetRemainingCooldownTime(), "00:40:00");
    // One second short of those 2400.
    Do("clock 2399");
    Race().SyncStateWithTime();
    EXPECT_EQ(Race().State(), Cooldown);
    EXPECT_EQ(Race().GetRemainingCooldownTime(), "00:00:01");
    Do("clock 1");
    // The remaining time is worked out from the clock when asked, but the state changes only in
    // SyncStateWithTime.
    EXPECT_EQ(Race().GetRemainingCooldownTime(), "00:00:00") << "until the next synchronisation";
    Race().SyncStateWithTime();
    EXPECT_EQ(Race().State(), Ready);
    EXPECT_EQ(Record().Step.Value(), 0);
    EXPECT_EQ(Survivors(), 99);
    // The reset for a new run must leave the pending animation alone, as it has not been shown
    // yet.
    EXPECT_TRUE(Record().PendingAnimData().IsPending()) << "the panel still owes the fall";
}

TEST_F(CompetitionManagerTest, TheCycleEndTakesAnUnclaimedPrizeAndKeepsToItsGrid) {
    StartAtStage(40);
    Race().Participate(false);
    const int64_t start = Record().StartTime();
    for (int step = 0; step < 7; ++step)
        Race().OnStageResult(true);
    ASSERT_TRUE(Race().CanClaimReward());
    EXPECT_EQ(Race().GetRemainingCycleTime(), "24:00:00");

    // A cycle lasts 86400 s, so one second is left and the prize can still be claimed.
    Do("clock 86399");
    Race().SyncStateWithTime();
    EXPECT_EQ(Race().GetRemainingCycleTime(), "00:00:01");
    EXPECT_TRUE(Race().CanClaimReward());
    Do("clock -86399");
    Race().SyncStateWithTime();
    EXPECT_TRUE(Race().CanClaimReward()) << "a clock moved back ends nothing";

    Do("clock 180000"); // 3000 minutes
    Race().SyncStateWithTime();
    EXPECT_EQ(Race().State(), Ready);
    EXPECT_EQ(Record().ProvidedReward(), 0u);
    EXPECT_EQ(Record().ActiveConcept(), "");
    // The 3000 minutes hold two whole cycles of 1440. The new start is therefore 2880 minutes
    // after the old one, not the present time, and the new cycle is already 120 minutes old.
    EXPECT_EQ(Record().StartTime(), TimeUtilities::AddMinutes(start, 2880));
}

TEST_F(CompetitionManagerTest, AClockSetBackBeforeTheRaceBeganShowsNoMoreThanACycleLeft) {
    StartAtStage(40);
    Race().Participate(false);
    Race().OnStageResult(true);
    Do("clock 3600");
    Do("clock -262800"); // three days before an hour into the race
    Race().SyncStateWithTime();
    EXPECT_EQ(Race().State(), Running);
    EXPECT_EQ(Record().Step.Value(), 1);
    // The clock is now three days before the start, which would give 96 hours if the display were
    // not capped at one cycle.
    EXPECT_EQ(Race().GetRemainingCycleTime(), "24:00:00");
    Do("clock 262800");
    // The start time was left as it was, so once the clock is right again the hour already run
    // counts: 24 - 1 = 23.
    EXPECT_EQ(Race().GetRemainingCycleTime(), "23:00:00");
}

TEST_F(CompetitionManagerTest, TheTrackSeesThreeFallFirstAndTheRestFallOffItBeforeOnIt) {
    StartAtStage(40);
    Race().Participate(false);
    CompetitionPrefs& record = Record();
    // 26 left, all on the track but one.
    std::vector<int> out;
    for (int index = 26; index < 99; ++index)
        out.push_back(index);
    // Knocks out 73 of the 99 and leaves the indexes 0 to 25.
    record.KnockOut(out);
    // The track has room for 25 of the 26 survivors, so index 25 is still in the race but not
    // seen.
    record.EnsureRosterIndexes(25);
    const std::vector<int> roster = record.RosterIndexes();
    ASSERT_EQ(roster.size(), 25);
    const int offTrack = 25;
    ASSERT_FALSE((std::ranges::find(roster, offTrack) != roster.end()));

    Leave(5, 12);
    // 14 have to fall to get from 26 to 12. Three come from the track to be shown, the next is the
    // one off the track, and the other ten are again taken from the track.
    const std::vector<int> shown = Race().KillNisemono(5, 3);
    EXPECT_EQ(shown.size(), 3);
    EXPECT_EQ(Survivors(), 12);
    EXPECT_FALSE(record.NisenoUsers()[offTrack].IsInCompetition);
    for (const int index : shown) {
        EXPECT_TRUE((std::ranges::find(roster, index) != roster.end()));
        EXPECT_FALSE(record.NisenoUsers()[index].IsInCompetition);
    }

    // A step without a configured range knocks out nobody.
    Race().Config.Steps.erase(6);
    EXPECT_THAT(Race().KillNisemono(6, 3), testing::IsEmpty());
    EXPECT_EQ(Survivors(), 12);
}

TEST_F(CompetitionManagerTest, TheTrackListKeepsTheFallingAndTopsUpFromTheLowestFreeIndexes) {
    StartAtStage(40);
    CompetitionPrefs& record = Record();
    record.KnockOut({1, 4});
    // Index 4 is already out but is named in the pending animation, so it has to remain on the
    // track until its fall has been shown.
    record.SetPendingAnimation(CompetitionPendingAnimType::NextStep, 0, 1, {4});
    // Holds one case of each kind: a duplicate 7, the indexes 150 and -1 outside the field, 1
    // knocked out for good, and 4 still to fall.
    Set("CompetitionPrefs.RosterIndexes", Json({7, 7, 150, 4, 1, -1, 9}));
    record.EnsureRosterIndexes(6);
    // The valid entries 7, 4 and 9 keep their order. The three free places go to the lowest
    // survivors not yet listed, 0, 2 and 3, passing over 1.
    EXPECT_EQ(record.RosterIndexes(), std::vector<int>({7, 4, 9, 0, 2, 3}));
    // A size of 0 empties the list, even of the one still to fall.
    record.EnsureRosterIndexes(0);
    EXPECT_THAT(record.RosterIndexes(), testing::IsEmpty());
}

} // namespace
} // namespace wf
