// The meow chef's rules: its weekly cycle, the rows it deals, how a guess is judged, elixir and rewards.
#include "core/main.h"
#include "core/stage/stage_data.h"
#include "engine/base/random.h"
#include "events/progression/meow_chef/meow_chef_manager.h"
#include "platform/clock.h"
#include "save/prefs.h"
#include "scenarios/scenario.h"

#include <set>

namespace wf {
namespace {

using enum MeowChefColor;

// Works straight on the running game's manager and its saved record, so a test can plant a puzzle
// or a stage number in the record and watch the manager carry on from it.
class MeowChefTest : public Scenario {
protected:
    void SetUp() override {
        DriverOptions options;
        options.now = "2026-12-29T09:00:00Z"; // a Tuesday
        StartAtStage(40, options);
    }
    static MeowChefManager& Chef() { return Main::MeowChef(); }
    static MeowChefPrefs& Record() { return Prefs::Get<MeowChefPrefs>(); }
    // Names of the chef's own events, in the order sent. Reading the call log also uses it up: a
    // later read returns only calls made since.
    std::vector<std::string> Analytics() {
        std::vector<std::string> names;
        for (const Json& call : Calls("cloudanalytics"))
            if (const std::string name = call["args"].value("name", ""); name.starts_with("bpw_meowchef"))
                names.push_back(name);
        return names;
    }
    /// The same, each with its parameters.
    Json AnalyticsWithParameters() {
        // Built as an array of [name, parameters] pairs so that a test can compare it whole, order
        // included, with a parsed literal.
        Json found = Json::array();
        for (const Json& call : Calls("cloudanalytics"))
            if (call["args"].value("name", "").starts_with("bpw_meowchef"))
                found.push_back({call["args"]["name"], call["args"]["parameters"]});
        return found;
    }
};

// The days are turned over at 08:00 UTC, not at midnight, and the cycle is dated from the first
// active day of the week even if a later one is active too.
TEST(MeowChef, ACycleBeginsOnItsFirstActiveWeekdayAtItsResetHour) {
    const auto start = [](const char* now, DayFlag days) {
        return MeowChefManager::CycleStartUtc(DateTime::FromUnixSeconds(*WallClock::ParseIso8601(now)), days, 8);
    };
    const auto at = [](const char* time) { return *WallClock::ParseIso8601(time); };
    const DayFlag wednesdayAndFriday = DayFlag::Wednesday | DayFlag::Friday;
    // A Friday, itself active, still belongs to the cycle that Wednesday the 23rd began.
    EXPECT_EQ(start("2026-12-25T10:00:00Z", wednesdayAndFriday), at("2026-12-23T08:00:00Z"));
    // An hour before Wednesday's reset it still counts as Tuesday, so the start is a week back, on
    // the 16th.
    EXPECT_EQ(start("2026-12-23T07:00:00Z", wednesdayAndFriday), at("2026-12-16T08:00:00Z"));
    // This Monday and the next line's are a minute apart, on either side of the reset: the cycle
    // moves from the 21st to the 28th exactly at 08:00.
    EXPECT_EQ(start("2026-12-28T07:59:00Z", DayFlag::Weekdays | DayFlag::Saturday), at("2026-12-21T08:00:00Z"));
    EXPECT_EQ(start("2026-12-28T08:00:00Z", DayFlag::Weekdays | DayFlag::Saturday), at("2026-12-28T08:00:00Z"));
    EXPECT_EQ(start("2026-12-27T09:00:00Z", DayFlag::Sunday), at("2026-12-27T08:00:00Z"));
}

// The fixed seed makes the rows repeatable. Asking for 15 slots also requires the default pool to
// hold at least 15 different colours, since no colour may be dealt twice.
TEST(MeowChef, ARowHoldsDistinctColoursAndTheWaitingAreaTheSameOnes) {
    Random random(3);
    for (const int slots : {1, 4, 8, 15}) {
        const auto puzzle =
            MeowChefPuzzleGenerator::Generate(slots, MeowChefPuzzleGenerator::DefaultColorPool(), random);
        ASSERT_EQ(puzzle.Solution.size(), slots);
        EXPECT_EQ(std::set(puzzle.Solution.begin(), puzzle.Solution.end()).size(), slots);
        EXPECT_TRUE(std::ranges::is_permutation(puzzle.Solution, puzzle.WaitingArea));
        EXPECT_EQ(std::ranges::count(puzzle.Solution, None), 0);
    }
    // No slots, or more slots than colours to fill them without repeats, is refused by an
    // exception rather than by a shorter row.
    EXPECT_THROW(MeowChefPuzzleGenerator::Generate(0, {Red}, random), std::invalid_argument);
    EXPECT_THROW(MeowChefPuzzleGenerator::Generate(3, {Red, Blue}, random), std::invalid_argument);
}

TEST(MeowChef, SlotCountsStayBetweenThreeAndEight) {
    MeowChefConfigSO config;
    // The configured 2 is raised to 3 and the 12 lowered to 8; stage 9 lies past the end of this
    // list and still gets a usable count.
    config.DefaultSlotCountByStage = {4, 2, 12, 8};
    EXPECT_EQ(config.GetSlotCount(0), 4);
    EXPECT_EQ(config.GetSlotCount(1), 3);
    EXPECT_EQ(config.GetSlotCount(2), 8);
    EXPECT_EQ(config.GetSlotCount(9), 4);
    EXPECT_EQ(MeowChefConfigSO{}.GetSlotCount(14), 8);
}

TEST_F(MeowChefTest, AGuessKeepsTheRightFishAndOnlyTheOpenSlotsAreJudgedAgain) {
    Chef().StartEvent();
    ASSERT_TRUE(Chef().IsPlaying());
    EXPECT_EQ(Chef().Elixir(), 3);
    EXPECT_EQ(Chef().CurrentSlotCount(), 4);
    // Replaces the dealt row with a known one of the same four slots, so that the results below
    // can be worked out by hand.
    Record().SetCurrentPuzzle({Red, Blue, Lime, Pink}, {Pink, Lime, Red, Blue});

    EXPECT_EQ(Chef().ProcessAttempt({Red, Pink}).K, 0); // of the wrong length: not judged
    EXPECT_EQ(Record().AttemptCount.Value(), 0);
    // Red and Lime are right, in slots 0 and 2. Slots 1 and 3 are wrong, and the snapshot keeps
    // the colours guessed there, with 0 in the slots that were right.
    const MeowChefAttemptResult first = Chef().ProcessAttempt({Red, Pink, Lime, Blue});
    EXPECT_EQ(first.K, 2);
    EXPECT_EQ(first.WrongSlotIndices, (std::vector{1, 3}));
    EXPECT_EQ(first.LastWrongSnapshot, (std::vector{0, int(Pink), 0, int(Blue)}));
    EXPECT_FALSE(first.StageCleared);

    // Empties the log of the first guess's events, so that the comparison below sees only the
    // second's.
    Calls("cloudanalytics");
    const MeowChefAttemptResult second = Chef().ProcessAttempt({White, Blue, White, Pink}); // slots 0 and 2 are kept
    // K counts only the slots found by this guess, 2 and not 4, yet the stage is cleared because
    // the kept ones count towards the full row.
    EXPECT_EQ(second.K, 2);
    EXPECT_TRUE(second.StageCleared);
    EXPECT_EQ(AnalyticsWithParameters(),
              Json::parse(R"([["bpw_meowchef_attempt", {"stage": "0", "attempt": "2", "k": "2"}],
                                                          ["bpw_meowchef_stage_clear", {"stage": "0"}]])"));
    // Clearing moves to the next stage at once, with the attempt count back at zero and no slot of
    // the new row confirmed.
    EXPECT_EQ(Chef().CurrentStageIndex(), 1);
    EXPECT_EQ(Chef().LastClearedStageIndex(), 0);
    EXPECT_EQ(Record().AttemptCount.Value(), 0);
    EXPECT_EQ(std::ranges::count(Chef().ConfirmedColors(), 0), 4);
}

// The flask begins empty, so the first payment is refused. The negative amount is ignored, leaving
// 2, and the start does not top that up to 3.
TEST_F(MeowChefTest, ElixirIsPaidPerFishAndAStartRefillsOnlyAnEmptyFlask) {
    EXPECT_FALSE(Chef().ConsumeElixir(1));
    Chef().AddElixir(2);
    Chef().AddElixir(-5);
    Chef().StartEvent();
    EXPECT_EQ(Chef().Elixir(), 2);
    EXPECT_TRUE(Chef().ConsumeElixir(2));
    EXPECT_FALSE(Chef().ConsumeElixir(1));
    EXPECT_EQ(Chef().Elixir(), 0);
    Chef().OnMainStageClear(StageData{}); // hidden: clears pay nothing
    EXPECT_EQ(Chef().Elixir(), 0);
}

TEST_F(MeowChefTest, TheLastRowCompletesTheEventAndTheFinalRewardIsPaidOnce) {
    Chef().StartEvent();
    // Stages count from 0, so 14 is the last of the fifteen; jumping there saves playing the
    // others.
    Record().CurrentStageIndex.SetValue(14);
    Record().SetCurrentPuzzle({Red, Blue, Lime}, {Lime, Red, Blue});
    // Must leave no mark: had it set the claimed flag, the real claim further down would pay
    // nothing.
    Chef().ClaimFinalReward(); // not yet completed
    // Taken before the winning row, so the exact 2000 at the end also shows that judging a row
    // adds no coins by itself.
    const int coins = Get("CurrencyPrefs.Currency").get<int>();
    Calls("cloudanalytics");
    EXPECT_TRUE(Chef().ProcessAttempt({Red, Blue, Lime}).StageCleared);
    EXPECT_EQ(Analytics(), (std::vector<std::string>{"bpw_meowchef_attempt", "bpw_meowchef_stage_clear",
                                                     "bpw_meowchef_event_clear"}));
    EXPECT_TRUE(Chef().IsCompleted());
    EXPECT_EQ(Chef().CurrentSlotCount(), 3); // no new row
    const int rockets = Get("CurrencyPrefs.Rocket").get<int>();
    Chef().ClaimFinalReward();
    Chef().ClaimFinalReward();
    EXPECT_EQ(Get("CurrencyPrefs.Currency"), coins + 2000);
    EXPECT_EQ(Get("CurrencyPrefs.Rocket"), rockets + 3);
    EXPECT_TRUE(Chef().IsFinalRewardClaimed());
}

TEST_F(MeowChefTest, SundayIsOutsideTheScheduleAndANewCycleEmptiesTheFlask) {
    Chef().StartEvent();
    EXPECT_TRUE(Chef().IsScheduleActive());
    // Clock steps add up: five days from Tuesday 09:00, then back 3601 seconds to 07:59:59, then
    // on 86401 to Monday 08:00:00. The elixir outlasts the idle Sunday and goes only with the new
    // cycle.
    Do("clock 432000"); // Sunday 09:00
    Chef().OnForeground();
    EXPECT_FALSE(Chef().IsScheduleActive());
    EXPECT_EQ(Chef().Elixir(), 3);
    Do("clock -3601");
    Chef().OnForeground();
    EXPECT_TRUE(Chef().IsScheduleActive()); // Sunday 07:59:59 is still Saturday's
    EXPECT_EQ(Chef().Elixir(), 3);
    Do("clock 86401"); // Monday 08:00: a new cycle
    Chef().OnForeground();
    EXPECT_EQ(Chef().Elixir(), 0);
    EXPECT_EQ(Chef().State(), MeowChefState::None); // hidden: never Ready
    EXPECT_EQ(Chef().CurrentSlotCount(), 0);
}

} // namespace
} // namespace wf
