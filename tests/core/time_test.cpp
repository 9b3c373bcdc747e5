/*
 * Covers dates as they are saved and the timers of a running stage. The date tests set the wall
 * clock and compare saved numbers, while the timer tests feed TimeManager fixed steps, so no real
 * time passes. Timers depend on the stage state and on the pause events, both of which are shared
 * by the whole program and outlast a single test.
 */
#include "core/core_test.h"
#include "core/stage/game_events.h"
#include "core/stage/stage_state.h"
#include "core/time/pellu_time.h"
#include "core/time/time_manager.h"
#include "core/time/time_utilities.h"

namespace wf {
namespace {

using namespace TimeUtilities;
using CoreDates = CoreTest;

TEST_F(CoreDates, AreSavedAsTicksWithTheUtcKind) {
    SetClock("2026-03-02T09:00:00Z");
    // The low 62 bits count steps of 100 nanoseconds since the year 1, and the bit above them
    // marks the time as UTC.
    EXPECT_EQ(TimeCurrent(), 639'080'388'000'000'000 + (int64_t{1} << 62));
    EXPECT_EQ(DateTime::FromBinary(TimeCurrent())->ToString(), "2026-03-02 09:00:00");
    EXPECT_EQ(DateTime::Parse("2026-03-02 09:00:00"), DateTime::UtcNow());
    // February has no 31st, so the day is cut to the last of the month, the 29th in a leap year.
    EXPECT_EQ(DateTime::Parse("2024-01-31")->AddMonths(1).ToDateString(), "2024-02-29");
    for (const char* bad : {"", "2026-02-30", "2026-03-02 24:00:00", "2026-03-02 09:00:00x", "soon"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

TEST_F(CoreDates, UnsetAndUnreadableTimesFallBack) {
    SetClock("2026-01-01T00:00:00Z");
    const int64_t now = TimeCurrent();
    const int64_t unreadable = std::numeric_limits<int64_t>::max();
    EXPECT_TRUE(IsCurrentTimePassed(0));
    EXPECT_FALSE(IsTimePassed(now, 0));
    // 0 means that no time is set, and adding to it must not make a date out of it.
    EXPECT_EQ(AddMinutes(0, 30), 0);
    EXPECT_EQ(GetLaterTime(-5), 0);
    EXPECT_EQ(GetLaterTime(unreadable, 30), now);
    EXPECT_EQ(GetElapsedTime(unreadable), 0);
    EXPECT_EQ(GetRemaingSeconds(unreadable), 0);
    EXPECT_EQ(GetRemainingTimeFromNow(AddSeconds(now, -1)).Ticks, 0);
    EXPECT_TRUE(IsNewMonthStarted(AddSeconds(now, -1)));

    WallClock::Advance(29.3);
    // 120 minus 29.3 leaves 90.7 seconds, which is cut to 90.
    EXPECT_EQ(GetRemaingSeconds(GetLaterTime(now, 2)), 90);
    EXPECT_FALSE(IsNewMonthStarted(now));
}

class CoreTimers : public CoreTest {
protected:
    // The time member is initialized before this body runs, so the manager is already there when
    // Main::Initialize is called.
    CoreTimers() {
        Main::Initialize();
        StageState::SetState(GameState::Playing);
    }
    // The state is static, so it is put back for the test that follows.
    ~CoreTimers() override { StageState::SetState(GameState::None); }

    void Play(float seconds) {
        // Steps of 0.25 are exact in a float, so their sum does not drift and the tests can
        // compare times for equality.
        for (float played = 0; played < seconds; played += 0.25f)
            time.OnUpdate(0.25f);
    }

    TimeManager& time = Main::Add<TimeManager>();
};

TEST_F(CoreTimers, RunOnlyDuringUncoveredPlayAndEndOnce) {
    NyoTimer& timer = *time.NewTimer("GameTime", 83.5f);
    int ends = 0, minutes = 0;
    timer.OnTimeEnd.Add([&] { ++ends; });
    time.OnMinute.Add([&] { ++minutes; });

    GameEvents::OnGamePause.Raise();
    Play(30);
    GameEvents::OnGameResume.Raise();
    StageState::SetState(GameState::InTutorial);
    Play(30);
    EXPECT_EQ(timer.GetTimeString(), "01:23");
    // The minute event counted all 60 seconds, although the timer stood still through the pause
    // and the tutorial and still shows 83.5 as 01:23.
    EXPECT_EQ(minutes, 1);

    StageState::SetState(GameState::Playing);
    Play(100);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(time["GameTime"], &timer);
}

TEST_F(CoreTimers, ShowMoreSecondsThanAnIntHoldsAsTheMostTheyCan) {
    NyoTimer& timer = *time.NewTimer("Bomb", 3e9f);
    EXPECT_EQ(timer.GetSecondString(), "1000000000");
}

TEST_F(CoreTimers, ExtraTimeSparesTheExcluded) {
    for (const char* key : {"GameTime", "Freeze", "AngryTimer3"})
        time.NewTimer(key, 10);
    time.AddAllTime(20, {"Freeze"});
    // An exclusion also covers numbered keys that begin with it: "AngryTimer" keeps AngryTimer3 at
    // 30 while GameTime goes from 30 to 35.
    time.AddAllTime(5, {"Freeze", "AngryTimer"});
    EXPECT_EQ(time["GameTime"]->Current(), 35);
    EXPECT_EQ(time["AngryTimer3"]->Current(), 30);
    EXPECT_EQ(time["Freeze"]->Current(), 10);
}

TEST_F(CoreTimers, LoopRemoveThemselvesAndAreReplacedInSilence) {
    NyoTimer& loop = *time.NewTimer("Loop", 3, false, true, true);
    time.NewTimer("Once", 1, true);
    time.NewTimer("Freeze", 1)->OnTimeEnd.Add([] { ADD_FAILURE(); });
    // The new timer takes the key of the old one, whose listener must not fire when it is
    // replaced.
    time.NewTimer("Freeze", 10);
    Play(4);
    // Four seconds are one full round of 3 and one second of the next.
    EXPECT_EQ(loop.Current(), 2);
    EXPECT_EQ(time["Once"], nullptr);
    loop.Owari();
    EXPECT_EQ(loop.Current(), 0);
}

TEST_F(CoreTimers, AStageMayBeClearedFromInsideATimer) {
    time.IsTimerFlying = true;
    // Both timers run out in the same step. The first one clears everything, so the manager must
    // not go on to the second, which no longer exists.
    time.NewTimer("GameTime", 1)->OnTimeEnd.Add(Main::Clear);
    const Handle<NyoTimer> angry = time.NewTimer("AngryTimer0", 1);
    angry->OnTimeEnd.Add([] { ADD_FAILURE(); });
    Play(2);
    EXPECT_FALSE(angry);
    EXPECT_FALSE(time.IsTimerFlying);
}

TEST_F(CoreTimers, AContinueIsNoNewAttemptAndAStageIsWonOnce) {
    Scope scope;
    std::string heard;
    GameEvents::OnGameStart.Add(&scope, [&] { heard += "start "; });
    GameEvents::OnGameClear.Add(&scope, [&] { heard += "clear "; });
    StageState::OnWon.Add(&scope, [&] { heard += "won "; });
    StageState::OnLost.Add(&scope, [&] { heard += "lost "; });
    using enum GameState;
    for (const GameState state : {Ready, Playing, Failed, Playing, Success, Success})
        StageState::SetState(state);
    // Ready is silent, Playing after Failed adds no second start, and the repeated Success adds
    // nothing.
    EXPECT_EQ(heard, "start lost clear won ");
}

} // namespace
} // namespace wf
