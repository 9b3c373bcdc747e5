// What a player meets at launch on a busy day: whatever the lobby opens by itself first, then the greetings of the
// features, one at a time.
#include "core/main.h"
#include "save/prefs.h"
#include "save/records/events/endless_league_prefs.h"
#include "scenarios/lobby/lobby_scenario.h"
#include "ui/screens/annoy_manager.h"
#include "ui/screens/ui_manager.h"
#include "ui/screens/ui_screen.h"

namespace wf {
namespace {

using Greetings = LobbyScenario;

/// Every stage cleared, on a day when the events run, the league's last period closed since the player's last visit
/// and no guide seen.
DriverOptions LeaguePeriodClosed() {
    return {.now = "2026-12-29T14:00:00Z",
            .sets = {"PlayPrefs.Stage=2401", "EndlessLeaguePrefs.IsClaimed=true",
                     // The period that began on 2026-12-07 12:00 UTC, the player last seen near its end.
                     "EndlessLeaguePrefs.LastResetTime=1796644800", "EndlessLeaguePrefs.LastActiveTime=1797800000",
                     "EndlessLeaguePrefs.MedalCount=40"}};
}

/// The screens that stand, bottom first: a screen on its way out is no longer what the player looks at.
std::vector<std::string> Standing() {
    std::vector<std::string> names;
    for (UI_Screen* screen : Main::UI().OpenScreens()) {
        if (!screen->IsClosing())
            names.emplace_back(screen->GetNode().Name());
    }
    return names;
}

TEST_F(Greetings, ALeagueResultDueAtLaunchComesFirstAndAloneAndTheGreetingsFollowOneByOne) {
    Start(LeaguePeriodClosed());
    WaitForScene("LobbyScene");
    WaitForScreen("UI_Panel_EndlessLeaderboard");
    Wait(1);
    // The result, with its guide over it, and no greeting over either.
    EXPECT_EQ(Standing(), (std::vector<std::string>{"UI_Panel_EndlessLeaderboard", "UI_Panel_EndlessLeague_InfoPage"}));
    Tap("UI_Panel_EndlessLeague_InfoPage/Panel/UI_InfoPage/btnClose");
    WaitForScreenToClose("UI_Panel_EndlessLeague_InfoPage");
    Wait(1);
    EXPECT_EQ(Standing(), std::vector<std::string>{"UI_Panel_EndlessLeaderboard"});
    EXPECT_FALSE(Main::Annoy().IsEmpty());

    const int coins = Coins();
    const int reward = Prefs::Get<EndlessLeaguePrefs>().PendingRewardAmount.Value();
    EXPECT_GT(reward, 0);
    Tap("UI_Panel_EndlessLeaderboard/Panel/Content/ResultBottom/btnContinue");
    WaitForScreenToClose("UI_Panel_EndlessLeaderboard");

    // Then each greeting alone, the next one only when the last is closed, until none is left.
    std::vector<std::string> met;
    WaitUntil("the greetings to end", [&] {
        const std::vector<std::string> standing = Standing();
        EXPECT_LE(standing.size(), 1u) << Json(standing).dump();
        if (standing.empty())
            return Main::Annoy().IsEmpty();
        if (met.empty() || met.back() != standing.back())
            met.push_back(standing.back());
        Main::UI().OpenScreens().back()->Close();
        return false;
    });
    for (const char* greeting : {"UI_Popup_LuckyPassGuide", "UI_Panel_SkyCatsle", "UI_Popup_UFORace",
                                 "UI_Popup_CrossPromotion", "UI_Popup_SmeltFestival"})
        EXPECT_EQ(std::ranges::count(met, greeting), 1) << greeting << " in " << Json(met).dump();
    EXPECT_EQ(Coins(), coins + reward);
    EXPECT_TRUE(Prefs::Get<EndlessLeaguePrefs>().IsClaimed());
}

} // namespace
} // namespace wf
