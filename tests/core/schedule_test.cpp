/*
 * Sets a clock by hand and checks what follows from it: the period and half that each repeat rule
 * yields, the time left in it, and the concept an event shows. Timers and events are asked only
 * after the clock has moved. The last test goes without the clock and counts how often a pause
 * handler's hooks take effect.
 */
#include "core/core_test.h"
#include "core/schedule/bi_weekly_cooldown_timer.h"
#include "core/schedule/content_pause_handler.h"

namespace wf {
namespace {

using CoreSchedule = CoreTest;
using enum ScheduleRepeat;

// Takes "MM-DD HH" out of "YYYY-MM-DD HH:MM:SS", so 2025-03-05 09:00:00 reads "03-05 09" and
// periods are compared by the hour.
std::string Describe(UnixPeriod period) {
    const auto hour = [](int64_t time) { return DateTime::FromUnixSeconds(time).ToString().substr(5, 8); };
    return hour(period.Start) + " to " + hour(period.End);
}

TEST_F(CoreSchedule, EveryRepeatRuleFindsItsPeriod) {
    struct Case {
        const char* now;
        ContentScheduleEntry entry;
        const char* period;
        ContentPeriod part = ContentPeriod::A;
    };
    // March 5, 2025 is a Wednesday. Before the reset hour the previous period still runs: at 08:59
    // with a reset at 9, the day began on March 4. Weekday rules give the run of active days as A
    // and the gap between as B. Bare BiWeekly gives A in even week 10 and B in week 11; with false
    // as fourth value, odd weeks 53 and 1 join into one A of two weeks.
    for (const Case& each : std::vector<Case>{
             {"2025-03-05T08:59:00Z", {Daily, DayFlag::All, 9}, "03-04 09 to 03-05 09"},
             {"2025-03-05T09:00:00Z", {Daily, DayFlag::All, 9}, "03-05 09 to 03-06 09"},
             {"2025-03-08T10:00:00Z", {Weekly, DayFlag::Weekend}, "03-08 00 to 03-10 00"},
             {"2025-03-05T10:00:00Z", {Weekly, DayFlag::Weekend}, "03-03 00 to 03-08 00", ContentPeriod::B},
             {"2025-03-10T09:00:00Z", {Weekly, DayFlag::Weekdays, 10}, "03-08 10 to 03-10 10", ContentPeriod::B},
             {"2025-03-15T10:00:00Z", {Weekly}, "03-01 00 to 03-30 00"},
             {"2025-03-05T10:00:00Z", {BiWeekly}, "03-03 00 to 03-10 00"},
             {"2025-03-12T10:00:00Z", {BiWeekly}, "03-10 00 to 03-17 00", ContentPeriod::B},
             {"2021-01-01T10:00:00Z", {BiWeekly, DayFlag::All, 0, false}, "12-28 00 to 01-11 00"}, // weeks 53 and 1
             {"2025-03-05T12:00:00Z", {SemiWeekly}, "03-03 08 to 03-06 20"},
             {"2025-03-03T07:00:00Z", {SemiWeekly}, "02-27 20 to 03-03 08"},
             {"2025-03-01T05:00:00Z", {Monthly, DayFlag::All, 9}, "02-01 09 to 03-01 09"},
         }) {
        SetClock(each.now);
        BiWeeklyCooldownTimer timer;
        timer.Configure(each.entry);
        timer.Initialize();
        EXPECT_EQ(Describe({timer.PeriodStartTime(), timer.PeriodEndTime()}), each.period) << each.now;
        EXPECT_EQ(timer.CurrentPeriod(), each.part) << each.now;
    }
}

TEST_F(CoreSchedule, TheTimeLeftRunsOnIntoTheNextPeriod) {
    SetClock("2025-03-05T20:53:00Z");
    BiWeeklyCooldownTimer timer;
    timer.OverridePeriod({0, WallClock::UnixSeconds() + 29 * 3600 + 1800});
    EXPECT_EQ(timer.GetRemainingTime(), "01d 05h");
    // The clock is now past the overridden end, and 20:53 plus 3:07 is midnight, where the next
    // period ends.
    WallClock::Advance(48 * 3600);
    EXPECT_EQ(timer.GetRemainingTime(), "03h 07m");
}

TEST_F(CoreSchedule, ConceptsGoByWeekdayAndParityElseTheFirst) {
    const EventSchedule event{{}, {{"Rest", DayFlag::Weekend}, {"Even", DayFlag::Weekdays, true, true}}};
    SetClock("2025-03-05T10:00:00Z");
    EXPECT_EQ(event.GetCurrentConcept(), "Even");
    EXPECT_EQ(Describe(event.GetCurrentConceptPeriod()), "03-03 00 to 03-08 00");
    SetClock("2025-03-10T10:00:00Z");
    // Monday of odd week 11 fits neither concept, so the first one holds, and its period reaches
    // back over the weekend that it already covered.
    EXPECT_EQ(event.GetCurrentConcept(), "Rest");
    EXPECT_EQ(Describe(event.GetCurrentConceptPeriod()), "03-08 00 to 03-11 00");
}

// An event is wiped whenever its period's start moves, so the start may move only when the concept changes.
TEST_F(CoreSchedule, NoShippedEventIsWipedInTheMiddleOfItsRun) {
    const ContentsScheduleConfigSO* config = ContentManager::ScheduleConfig();
    ASSERT_TRUE(config);
    for (const EventSchedule& event : {config->Competition, config->SkyCatsle, config->UFORace, config->MysteryGem,
                                       config->KittyFishQuest, config->SmeltFestival, config->MeowChef}) {
        // These 28 days cross from week 53 of 2026 into week 1, two odd weeks in a row, where a
        // rule that goes by parity is easiest to get wrong.
        SetClock("2026-12-20T12:00:00Z");
        for (int day = 0; day < 28; ++day) {
            const std::string theme = event.GetCurrentConcept();
            const UnixPeriod period = event.GetCurrentConceptPeriod();
            WallClock::Advance(24 * 3600);
            EXPECT_EQ(event.GetCurrentConceptPeriod() == period, event.GetCurrentConcept() == theme) << theme;
        }
    }
    EXPECT_NE(config->KittyFishQuest.Entry->ActiveDays, DayFlag::All);
}

TEST_F(CoreSchedule, APenaltyIsAppliedOnceAndUndoneOnReturn) {
    struct Tower : ContentPauseHandler {
        Tower() : ContentPauseHandler("Tower") {}
        bool CanPause() const override { return isPlaying; }
        void SaveSnapshot() override { snapshot = floor; }
        void ApplyPenalty() override { --floor; }
        void RestoreSnapshot() override { floor = snapshot; }
        void ClearSnapshot() override { snapshot = 0; }
        bool isPlaying = false;
        int floor = 5, snapshot = 0;
    } tower;
    tower.HandleToBackground();
    EXPECT_EQ(tower.floor, 5);
    tower.isPlaying = true;
    tower.HandleToBackground();
    // A second departure must not save again: the snapshot would become 4, and the return could no
    // longer bring back 5.
    tower.HandleToBackground();
    EXPECT_EQ(tower.floor, 4);
    tower.HandleToForeground();
    tower.HandleToForeground();
    EXPECT_EQ(tower.floor, 5);
}

} // namespace
} // namespace wf
