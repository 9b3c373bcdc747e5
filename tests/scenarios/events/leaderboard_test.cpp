// The simulated pool and the weekly leaderboard: the same players in every launch, and weeks that turn at Sunday noon.
#include "core/main.h"
#include "core/scenes/scene_manager_ex.h"
#include "engine/widgets/controls/scroll_view.h"
#include "events/competitive/leaderboard/leaderboard_manager.h"
#include "events/competitive/leaderboard/ui_leaderboard.h"
#include "platform/clock.h"
#include "save/prefs.h"
#include "save/records/events/leaderboard_prefs.h"
#include "save/records/play_prefs.h"
#include "save/records/stat_prefs.h"
#include "scenarios/events/competitive_scenario.h"
#include "scenarios/lobby/lobby_scenario.h"
#include "ui/screens/annoy_manager.h"
#include "ui/screens/ui_manager.h"
#include "ui/screens/ui_screen.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace wf {
namespace {

using Leaderboard = CompetitiveScenario;
using LeaderboardTab = LobbyScenario;
using testing::UnorderedElementsAre;

TEST(SimulatedPool, TheFormulasAreFixed) {
    EXPECT_EQ(LeaderboardManager::HashUserId(""), 371857150);
    EXPECT_EQ(LeaderboardManager::HashUserId("abc"), 1099313834);
    const int hash = LeaderboardManager::HashUserId("V_7") & 0x7FFFFFFF;
    const float day0 = LeaderboardManager::GetDailyActivityMultiplier(hash, 0);
    const float day1 = LeaderboardManager::GetDailyActivityMultiplier(hash, 1);
    for (float multiplier : {day0, day1}) {
        EXPECT_GE(multiplier, 0.2f);
        EXPECT_LT(multiplier, 2.5f);
    }
    EXPECT_EQ(LeaderboardManager::ComputeMedalsWithDailyVariation(hash, 3, 0), 0);
    EXPECT_EQ(LeaderboardManager::ComputeMedalsWithDailyVariation(hash, 3, 10),
              Ranking::RoundHalfEven(10 * day0 * 3.0f));
    EXPECT_EQ(LeaderboardManager::ComputeMedalsWithDailyVariation(hash, 3, 30),
              Ranking::RoundHalfEven(day0 * 3.0f * 24 + 6 * day1 * 3.0f));
    EXPECT_FLOAT_EQ(LeaderboardManager::GetMedalActivityRate(0), 0.3f);
    EXPECT_FLOAT_EQ(LeaderboardManager::GetMedalActivityRate(1), 0.05f);
    EXPECT_EQ(Ranking::RoundHalfEven(2.5), 2);
    EXPECT_TRUE(Ranking::IsBefore("ffffffff", "ME"));
    EXPECT_FALSE(Ranking::IsBefore("V_3", "ME"));
}

TEST_F(Leaderboard, ThePoolIsTheSameInEveryLaunchClimbsThroughTheWeekAndFallsBackWithTheNext) {
    struct Seen {
        std::string name;
        float start;
        int stage;
    };
    const auto look = [] {
        const std::vector<LeaderboardData>& pool = Main::Leaderboard().MasterPool();
        std::vector<Seen> seen;
        for (int n : {0, 999, 1000, 7777, 19999})
            seen.push_back({pool[n].PlayerName, pool[n].InitialStage, pool[n].Stage});
        return seen;
    };
    // What one launch saw, for the next to compare: the names and stages of a few of the pool.
    const std::string seenFile = testing::TempDir() + fmt::format("pool-{}.txt", getpid());
    LaunchElsewhere("2026-12-29T13:00:00Z", [&] {
        std::ofstream out(seenFile);
        out.precision(9);
        for (const Seen& seen : look())
            out << seen.name << ' ' << seen.start << ' ' << seen.stage << '\n';
    });
    // A new week began on Sunday 2027-01-03 at noon.
    LaunchHere("2027-01-03T13:00:00Z", {"PlayPrefs.Stage=300"});
    LeaderboardManager& board = Main::Leaderboard();
    const int top = board.MaxStage();
    ASSERT_GT(top, 1000);
    std::ifstream in(seenFile);
    for (const Seen& now : look()) {
        Seen before;
        ASSERT_TRUE(in >> before.name >> before.start >> before.stage);
        EXPECT_EQ(now.name, before.name);
        EXPECT_FLOAT_EQ(now.start, before.start);
        EXPECT_LE(now.stage, before.stage);
    }
    std::filesystem::remove(seenFile);
    const std::vector<Seen> later = look();
    EXPECT_EQ(later[0].stage, top);
    EXPECT_EQ(later[1].stage, top);
    EXPECT_EQ(later[4].stage, Ranking::RoundHalfEven(later[4].start + 100 * board.MasterPool()[19999].GrowthRate));

    // Below the last fifty stages a player climbs 100 x rate stages an hour, then a fifth of that, and stops at the
    // top.
    EXPECT_EQ(board.ComputeCurrentStage(top - 60.0f, 0.01f, 5), top - 55);
    EXPECT_EQ(board.ComputeCurrentStage(top - 60.0f, 0.01f, 20), top - 48);
    EXPECT_EQ(board.ComputeCurrentStage(top - 60.0f, 0.01f, 1000), top);
    EXPECT_EQ(board.ComputeCurrentStage(static_cast<float>(top), 0, 1000), top);

    const std::vector<LeaderboardData> world = board.GetListData(LeaderboardType::World);
    ASSERT_EQ(world.size(), 1001u);
    EXPECT_EQ(world.back().UserId, "ME");
    EXPECT_EQ(world.back().Stage, 300);
    EXPECT_EQ(board.GetMyData(LeaderboardType::World).Rank,
              1 + static_cast<int>(std::ranges::count_if(board.MasterPool(),
                                                         [](const LeaderboardData& bot) { return bot.Stage >= 300; })));
    EXPECT_GT(board.GetMyData(LeaderboardType::World).Rank, 1000);
    const std::vector<LeaderboardData> country = board.GetListData(LeaderboardType::Country);
    EXPECT_EQ(country.size(), 1000u);
    EXPECT_TRUE(std::ranges::all_of(country, [](const LeaderboardData& row) { return row.CountryCode == COUNTRY_EN; }));
    EXPECT_TRUE(std::ranges::is_sorted(country, std::greater{}, &LeaderboardData::Stage));
}

TEST_F(Leaderboard, AWeekEndsAtSundayNoonAndIsSeenAtTheNextLaunch) {
    const auto playAWeek = [] {
        LeaderboardPrefs& week = Prefs::Get<LeaderboardPrefs>();
        EXPECT_TRUE(week.IsClaimed());
        std::vector<float> rates;
        for (const LeaderboardDummy& dummy : week.WeeklyDummies()) {
            rates.push_back(dummy.GrowthRate);
            EXPECT_EQ(dummy.Score.Value(), 0);
            EXPECT_EQ(dummy.UserId.size(), 8u);
        }
        EXPECT_THAT(rates, UnorderedElementsAre(0.05f, 0.05f, 0.05f, 0.03f, 0.03f, 0.03f, 0.03f, 0.01f, 0.01f));
        // Stage 39 is below the leaderboard; the clear that leaves it counts.
        Prefs::Get<PlayPrefs>().Stage.SetValue(39);
        Main::Leaderboard().GameClear();
        EXPECT_EQ(week.MyScore.Value(), 0);
        Prefs::Get<PlayPrefs>().Stage.SetValue(40);
        Main::Leaderboard().GameClear();
        // As many as the best opponent can make in a week, and a tie would still be first.
        week.MyScore.SetValue(1000);
    };
    LaunchElsewhere("2026-12-21T10:00:00Z", playAWeek, {"PlayPrefs.Stage=50"});
    LaunchElsewhere("2026-12-27T11:59:59Z", [] {
        EXPECT_TRUE(Prefs::Get<LeaderboardPrefs>().IsClaimed());
        EXPECT_EQ(Main::Leaderboard().GetRemainWeeklyResetTime(), "00h 00m");
    });
    std::vector<int> scores;
    LaunchElsewhere("2026-12-27T12:00:00Z", [&] {
        const LeaderboardPrefs& week = Prefs::Get<LeaderboardPrefs>();
        EXPECT_FALSE(week.IsClaimed());
        EXPECT_EQ(week.LastRank.Value(), 1);
        EXPECT_EQ(week.PendingRewardAmount.Value(), 1000);
        EXPECT_EQ(Prefs::Get<StatPrefs>().WCW.Value(), 1);
        for (const LeaderboardDummy& dummy : week.WeeklyDummies())
            scores.push_back(dummy.Score.Value());
        EXPECT_GT(std::ranges::max(scores), 0);
        EXPECT_EQ(Main::Leaderboard().GetRemainWeeklyResetTime(), "7d 00h");
    });
    // The clock put back, then on: the result waits, and the opponents stand still until it is collected.
    LaunchElsewhere("2026-12-26T12:00:00Z", [&] {
        const LeaderboardPrefs& week = Prefs::Get<LeaderboardPrefs>();
        EXPECT_FALSE(week.IsClaimed());
        for (size_t i = 0; i < scores.size(); ++i)
            EXPECT_EQ(week.WeeklyDummies()[i].Score.Value(), scores[i]);
    });
    LaunchHere("2027-01-01T12:00:00Z");
    LeaderboardPrefs& week = Prefs::Get<LeaderboardPrefs>();
    EXPECT_FALSE(week.IsClaimed());
    EXPECT_EQ(week.LastRank.Value(), 1);
    EXPECT_EQ(Prefs::Get<StatPrefs>().WCW.Value(), 1);

    int amount = 0;
    int rank = 0;
    EXPECT_TRUE(Main::Leaderboard().CheckAndClaimPendingReward(amount, rank));
    EXPECT_EQ(amount, 1000);
    EXPECT_FALSE(Main::Leaderboard().CheckAndClaimPendingReward(amount, rank));
    Main::Leaderboard().StartNewWeeklyCycle();
    EXPECT_TRUE(week.IsClaimed());
    EXPECT_EQ(week.MyScore.Value(), 0);
    EXPECT_EQ(week.LastResetTime.Value(), WallClock::ParseIso8601("2026-12-27T12:00:00Z").value());
    EXPECT_EQ(week.WeeklyDummies().size(), 9u);
}

// A player who first meets the leaderboard's guide with a finished week behind them: one that earned coins keeps its
// result until they are claimed, and one that earned none starts the player in the running week.
struct FirstGuide {
    int myScore;
    int rank;
    int coins;

    friend void PrintTo(const FirstGuide& week, std::ostream* out) {
        *out << "score " << week.myScore << ", rank " << week.rank << ", " << week.coins << " coins";
    }
};

class LeaderboardGuide : public CompetitiveScenario, public testing::WithParamInterface<FirstGuide> {};

TEST_P(LeaderboardGuide, ClosedOverAFinishedWeekNeverLosesItsCoins) {
    const FirstGuide& week = GetParam();
    // Nine opponents of five points who win no more, and the guide never closed.
    LaunchElsewhere("2026-12-21T10:00:00Z",
                    [&] {
                        LeaderboardPrefs& prefs = Prefs::Get<LeaderboardPrefs>();
                        for (LeaderboardDummy& dummy : prefs.WeeklyDummies()) {
                            dummy.GrowthRate = 0;
                            dummy.Score.SetValue(5);
                        }
                        prefs.MyScore.SetValue(week.myScore);
                    },
                    {"PlayPrefs.Stage=50"});
    LaunchHere("2026-12-28T10:00:00Z");
    WaitForScene("LobbyScene");
    LeaderboardPrefs& prefs = Prefs::Get<LeaderboardPrefs>();
    ASSERT_FALSE(prefs.IsClaimed());
    ASSERT_EQ(prefs.LastRank.Value(), week.rank);

    // Whatever else greets the player is closed; the guide, by its own button.
    const auto closeAllBut = [this](std::string_view kept) {
        WaitUntil("the lobby's greetings to close", [this, kept] {
            for (UI_Screen* screen : Main::UI().OpenScreens())
                if (screen->GetNode().Name() != kept)
                    screen->Close();
            return kept.empty() ? Main::Annoy().IsEmpty() && OpenScreens().empty()
                                : OpenScreens() == std::vector<std::string>{std::string(kept)};
        });
    };
    closeAllBut("UI_Panel_Leaderboard_InfoPage");
    Wait(1);
    while (IsOpen("UI_Panel_Leaderboard_InfoPage")) {
        Tap("UI_Panel_Leaderboard_InfoPage/Panel/UI_InfoPage/btnClose");
        Wait(0.5);
    }
    closeAllBut("");
    Wait(1);
    EXPECT_EQ(Get("GuidePrefs.Guide")["Leaderboard"], true);
    EXPECT_EQ(prefs.IsClaimed(), week.coins == 0);
    EXPECT_EQ(IsVisible("ResultTop"), week.coins > 0) << "the tab opens on the week's result";

    const int coins = Get("CurrencyPrefs.Currency").get<int>();
    if (week.coins > 0) {
        EXPECT_EQ(Text("btnContinue"), "CLAIM");
        Tap("btnContinue");
        Wait(2);
    }
    EXPECT_EQ(Get("CurrencyPrefs.Currency").get<int>(), coins + week.coins);
    EXPECT_TRUE(prefs.IsClaimed());
    EXPECT_EQ(prefs.PendingRewardAmount.Value(), 0);
}

// Ahead of the best opponent, level with it (which is first place too), and last.
INSTANTIATE_TEST_SUITE_P(LeaderboardTab, LeaderboardGuide,
                         testing::Values(FirstGuide{6, 1, 1000}, FirstGuide{5, 1, 1000}, FirstGuide{0, 10, 0}),
                         [](const testing::TestParamInfo<FirstGuide>& info) {
                             return fmt::format("Score{}Rank{}", info.param.myScore, info.param.rank);
                         });

TEST_F(LeaderboardTab, AWeekThatHasRunOutSaysSoUntilTheNextLaunchClosesIt) {
    StartInLobby(50, {.now = "2026-12-27T11:50:00Z", .sets = {R"(GuidePrefs.Guide={"Leaderboard": true})"}});
    Tap("btnTabLeaderboard");
    Wait(1);
    const int64_t noon = WallClock::ParseIso8601("2026-12-27T12:00:00Z").value();
    // The tab's time left, a second after the clock is set to so many seconds from Sunday noon.
    const auto timeLeftAt = [&](int64_t fromNoon) {
        Do(fmt::format("clock {}", noon + fromNoon - 1 - WallClock::UnixSeconds()));
        Wait(1);
        return Text("UI_Leaderboard/UI_RemainTime/txtRemainTime");
    };
    EXPECT_EQ(timeLeftAt(-90), "00h 01m");
    EXPECT_EQ(timeLeftAt(-30), "00h 00m");
    // Sunday noon has passed: the week is over, and only the next launch closes it.
    EXPECT_EQ(timeLeftAt(1), "Finished");
    EXPECT_FALSE(IsVisible("ResultTop"));
    Main::Leaderboard().GameClear();
    EXPECT_EQ(Prefs::Get<LeaderboardPrefs>().MyScore.Value(), 1) << "clears still count into the old week";
    EXPECT_EQ(timeLeftAt(3600), "Finished");
    // A clock put back before noon has the week running again.
    EXPECT_EQ(timeLeftAt(-30), "00h 00m");
    EXPECT_EQ(timeLeftAt(-90), "00h 01m");
    EXPECT_EQ(timeLeftAt(1), "Finished");
}

TEST_F(LeaderboardTab, AFinishedWeekStandsItsListClearOfTheResultAndTheScrollButtonsFollowEveryList) {
    StartInLobby(50, {.sets = {R"(GuidePrefs.Guide={"Leaderboard": true})"}});
    LeaderboardPrefs& week = Prefs::Get<LeaderboardPrefs>();
    week.SetIsClaimed(false);
    week.LastRank.SetValue(5);
    Tap("btnTabLeaderboard");
    Wait(1);
    ASSERT_TRUE(IsVisible("ResultTop"));
    // [x, y, width, height] on the screen, y downwards.
    const auto rect = [this](std::string_view tail) {
        const Json nodes = Widgets();
        const auto node = std::ranges::find_if(
            nodes, [&](const Json& n) { return n["path"].get<std::string>().ends_with(std::string(tail)); });
        EXPECT_NE(node, nodes.end()) << tail;
        return node == nodes.end() ? std::array<float, 4>{} : (*node)["rect"].get<std::array<float, 4>>();
    };
    const auto list = rect("UI_Leaderboard/List");
    const auto resultTop = rect("UI_Leaderboard/ResultTop");
    EXPECT_GE(list[1], resultTop[1] + resultTop[3]) << "no row hides under the result's place";
    EXPECT_LE(list[1] + list[3], rect("UI_Leaderboard/ResultBottom")[1]) << "nor under its way on";

    // The week's buttons follow its list as the pool's do: each shows while there is more its way.
    ScrollView& scroll = Main::Scene().SceneUI->GetNode().Need<UI_Leaderboard>().GetNode().Need<ScrollView>();
    const auto buttons = [this] { return std::pair{IsVisible("btnScrollTop"), IsVisible("btnScrollBottom")}; };
    EXPECT_EQ(buttons(), std::pair(false, true));
    scroll.SetVerticalPosition(0.5f);
    Wait(0.2);
    EXPECT_EQ(buttons(), std::pair(true, true));
    Tap("btnScrollBottom");
    Wait(0.2);
    EXPECT_EQ(buttons(), std::pair(true, false));
    Tap("btnWorld");
    Wait(0.5);
    EXPECT_EQ(buttons(), std::pair(false, true)) << "a new list starts at its top";
    Tap("btnWeekly");
    Wait(0.5);
    EXPECT_EQ(buttons(), std::pair(false, true));

    // Gone on, the list takes back the whole of its place.
    Tap("btnContinue");
    Wait(1);
    EXPECT_TRUE(week.IsClaimed());
    EXPECT_LT(rect("UI_Leaderboard/List")[1], resultTop[1] + resultTop[3]);
}

} // namespace
} // namespace wf
