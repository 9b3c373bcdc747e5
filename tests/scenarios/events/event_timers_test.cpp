// Every event's time left, read in one running game while the wall clock crosses the ends and starts of its runs:
// nothing may wait for a restart or a return to the foreground to come right.
#include "collection/mystery_gem/mystery_gem_manager.h"
#include "core/main.h"
#include "events/competitive/endless_league/endless_league_manager.h"
#include "events/competitive/ufo_race/ufo_race_manager.h"
#include "events/progression/kitty_fish_quest/kitty_fish_quest_manager.h"
#include "events/progression/meow_chef/meow_chef_manager.h"
#include "events/progression/sky_catsle/sky_catsle_manager.h"
#include "events/progression/smelt_festival/smelt_festival_manager.h"
#include "scenarios/events/competitive_scenario.h"

#include <array>
#include <functional>

namespace wf {
namespace {

using EventTimers = CompetitiveScenario;

// Friday 07:59 UTC, then across the reset at 08:00 and back, then back across Monday's.
constexpr struct {
    int clock;
    const char* now;
} kSteps[] = {
    {0, "Friday 07:59"},
    {120, "Friday 08:01"},
    {-240, "back to Friday 07:57"},
    {-4 * 86400 + 120, "back to Monday 07:59"},
    {120, "Monday 08:01"},
};

struct EventTimer {
    const char* event;
    std::function<std::string()> timeLeft;
    std::array<const char*, std::size(kSteps)> shows;
};

TEST_F(EventTimers, EachCountsItsOwnRunAcrossItsEndAndStartWithTheClockMovedEitherWay) {
    LaunchHere("2027-01-01T07:59:00Z", {"PlayPrefs.Stage=120"});
    const EventTimer events[] = {
        // Monday to Thursday, then Friday to Sunday.
        {"UFO race",
         [] { return Main::UFORace().GetRemainBiWeeklyCooldownMinutes(); },
         {"00h 01m", "02d 23h", "00h 03m", "00h 01m", "03d 23h"}},
        {"mystery gem",
         [] { return Main::MysteryGem().GetRemainTimeText(); },
         {"00h 01m", "02d 23h", "00h 03m", "00h 01m", "03d 23h"}},
        {"smelt festival",
         [] { return Main::SmeltFestival().GetRemainingTime(); },
         {"00h 01m", "02d 23h", "00h 03m", "00h 01m", "03d 23h"}},
        // Monday to Wednesday, then Thursday to Sunday.
        {"sky castle",
         [] { return Main::SkyCatsle().GetRemainBiWeeklyCooldownMinutes(); },
         {"03d 00h", "02d 23h", "03d 00h", "00h 01m", "02d 23h"}},
        // Thursday to Sunday, then a rest until Thursday.
        {"kitty fish quest",
         [] { return Main::KittyFishQuest().GetRemainTimeText(); },
         {"03d 00h", "02d 23h", "03d 00h", "00h 01m", "02d 23h"}},
        // Monday to Saturday, then a rest on Sunday.
        {"meow chef",
         [] { return Main::MeowChef().GetRemainTimeText(); },
         {"02d 00h", "01d 23h", "02d 00h", "00h 01m", "05d 23h"}},
    };
    for (size_t step = 0; step < std::size(kSteps); ++step) {
        Do(fmt::format("clock {}", kSteps[step].clock));
        Do("wait 0.1");
        for (const EventTimer& each : events)
            EXPECT_EQ(each.timeLeft(), each.shows[step]) << each.event << ", " << kSteps[step].now;
    }
}

// The lobby's side icons, left in view while a run ends and while the clock is turned back.
TEST_F(EventTimers, TheSideIconsKeepCountingWithTheLobbyInView) {
    // The festival's bar shows once its how-to page has been seen.
    LaunchHere("2027-01-01T07:59:00Z", {"PlayPrefs.Stage=120", R"(GuidePrefs.Guide={"SmeltFestival": true})"});
    const struct {
        const char* label;
        const char* afterEight;
        const char* backBefore;
    } icons[] = {
        {"UI_MysteryGemIcon/imgCaption/txtRemainTime", "02d 23h", "00h 03m"},
        {"UI_SkyCatsleIcon/imgCaption/txtRemainTime", "02d 23h", "03d 00h"},
        {"UI_UFORaceIcon/imgCaption/txtRemainTime", "02d 23h", "00h 03m"},
        {"UI_SmeltFestivalProgress/UI_RemainTime/txtRemainTime", "02d 23h", "00h 03m"},
    };
    Do("clock 120");
    Wait(0.1);
    for (const auto& icon : icons)
        EXPECT_EQ(Text(icon.label), icon.afterEight) << icon.label;
    Do("clock -240");
    Wait(0.1);
    for (const auto& icon : icons)
        EXPECT_EQ(Text(icon.label), icon.backBefore) << icon.label;
}

// The window left and come back to two hours later: every side icon's time left is the time left now, at once, without
// waiting for the lobby to look its icons over again.
TEST_F(EventTimers, TheSideIconsShowTheTimeLeftNowAsTheWindowComesBack) {
    LaunchHere("2027-01-01T07:00:00Z", {"PlayPrefs.Stage=2401", "EndlessLeaguePrefs.IsParticipated=true",
                                        R"(GuidePrefs.Guide={"SmeltFestival": true, "EndlessLeague": true})"});
    const struct {
        const char* label;
        std::function<std::string()> timeLeft;
    } icons[] = {
        {"UI_MysteryGemIcon/imgCaption/txtRemainTime", [] { return Main::MysteryGem().GetRemainTimeText(); }},
        {"UI_SkyCatsleIcon/imgCaption/txtRemainTime",
         [] { return Main::SkyCatsle().GetRemainBiWeeklyCooldownMinutes(); }},
        {"UI_UFORaceIcon/imgCaption/txtRemainTime", [] { return Main::UFORace().GetRemainBiWeeklyCooldownMinutes(); }},
        {"UI_KittyFishQuestIcon/Image/txtRemainTime", [] { return Main::KittyFishQuest().GetRemainTimeText(); }},
        {"UI_SmeltFestivalProgress/UI_RemainTime/txtRemainTime",
         [] { return Main::SmeltFestival().GetRemainingTime(); }},
        {"UI_EndlessLeagueIcon/imgCaption/txtRemainTime",
         [] { return Main::EndlessLeague().GetRemainWeeklyResetTime(); }},
    };
    Wait(1);
    std::vector<std::string> before;
    for (const auto& icon : icons)
        before.push_back(Text(icon.label));
    Do("focus off");
    Do("clock 7200");
    Do("focus on");
    Wait(0.1);
    for (size_t i = 0; i < std::size(icons); ++i) {
        EXPECT_EQ(Text(icons[i].label), icons[i].timeLeft()) << icons[i].label;
        EXPECT_NE(Text(icons[i].label), before[i]) << icons[i].label;
    }
}

// The card tab, left in view in the last minutes of a season while the clock is turned back and on.
TEST_F(EventTimers, TheCardTabKeepsCountingWhileInView) {
    LaunchHere("2026-07-31T23:59:00Z",
               {"PlayPrefs.Stage=120", R"(GuidePrefs.Guide={"SkyCatsle": true, "UFORace": true, "MysteryGem": true,
                    "SmeltFestival": true, "KittyFishQuest": true, "MeowChef": true, "Competition": true,
                    "Leaderboard": true, "LuckyPass": true, "PiggyBank": true, "Card": true})"});
    // The lobby's offers come first.
    for (int offers = 0; offers < 12 && !OpenScreens().empty(); ++offers) {
        Wait(2);
        if (IsVisible("UI_InfoPage/btnClose"))
            Tap("UI_InfoPage/btnClose");
        else if (IsVisible("Popup/btnClose"))
            Tap("Popup/btnClose");
    }
    Tap("btnTabCard");
    Wait(1);
    const char* const label = "UI_Card/Image/txtRemainTime";
    ASSERT_EQ(Text(label), "0h 0m");
    Do("clock -240");
    Wait(0.1);
    EXPECT_EQ(Text(label), "0h 4m");
    Do("clock 120");
    Wait(0.1);
    EXPECT_EQ(Text(label), "0h 2m");
}

} // namespace
} // namespace wf
