// The sky castle, played from a saved game: its lock, the climb and its falls, the tower panel's pay-out, a trip to the
// background in the middle of a stage, and the Monday and Thursday starts afresh.
#include "core/def.h"
#include "core/main.h"
#include "core/stage/stage_state.h"
#include "engine/widgets/image.h"
#include "events/progression/sky_catsle/sky_catsle_manager.h"
#include "events/progression/sky_catsle/tower/ui_panel_sky_catsle.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/guide_prefs.h"
#include "save/records/play_prefs.h"
#include "scenarios/lobby/lobby_scenario.h"
#include "stage/quit/ui_popup_content_confirm.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

using testing::ElementsAre;

/// A Tuesday morning: the sky castle's run of days, which began on Monday at 08:00 UTC, lasts until Thursday 08:00.
constexpr std::string_view kTuesday = "2026-12-29T09:00:00Z";

// Shared steps for the castle tests. Record() hands out the manager's own record, so what a test
// writes there is what the castle reads next.
class SkyCatsleTest : public LobbyScenario {
protected:
    SkyCatsleManager& Castle() { return Main::SkyCatsle(); }
    SkyCatslePrefs& Record() { return Castle().SkyCatslePrefs(); }
    void Introduce() { Prefs::Get<GuidePrefs>().SetGuide(Def::GUIDE_NAME_SKYCATSLE, true); }
    /// As if the tower panel had shown the climb.
    void ClimbTo(uint8_t level) {
        // The level keeps a reached value and a shown value. Syncing them leaves the tower no
        // climb to play; a GameClear or a bare SetValue afterwards opens a gap again.
        Record().Level.SetValue(level);
        Record().Level.DisplayValueSync();
    }
    std::vector<int> Tiers() {
        // Collects the reward tiers from the recorded analytics calls, in the order they were
        // sent. Calls without a name count as empty and are passed over, and the tier travels as
        // text, so it is converted.
        std::vector<int> tiers;
        for (const Json& call : Calls("cloudanalytics")) {
            if (call["args"].value("name", "") == "bpw_towerclimb_reward_claim")
                tiers.push_back(std::stoi(call["args"]["parameters"]["reward_tier"].get<std::string>()));
        }
        return tiers;
    }
};

TEST_F(SkyCatsleTest, ItOpensAtStageFiftyAndCountsClearsBeforeItsIntroduction) {
    StartInLobby(49, {.now = std::string(kTuesday)});
    EXPECT_FALSE(Castle().ShouldShowInLobby());
    Castle().GameClear();
    EXPECT_EQ(Castle().GetLevel(), 0) << "locked";

    // Raises the stage from 49 to 50 in the running game, and the next clear counts without a
    // restart.
    Set("PlayPrefs.Stage", 50);
    Castle().GameClear();
    EXPECT_EQ(Castle().GetLevel(), 1);
    EXPECT_EQ(Castle().State(), SkyCatsleState::None) << "until the tower has introduced it";
    Introduce();
    Castle().GameClear();
    EXPECT_EQ(Castle().GetLevel(), 2);
    EXPECT_EQ(Castle().State(), SkyCatsleState::Playing);
    EXPECT_EQ(Record().ActiveConcept(), "SkyCatsle");
    // The clear made while locked sent nothing; the two that counted report the levels they
    // reached.
    EXPECT_THAT(Tiers(), ElementsAre(1, 2));
}

TEST_F(SkyCatsleTest, ALossFallsToTheLastCheckpointAndNoneIsAskedOnOne) {
    StartInLobby(60, {.now = std::string(kTuesday)});
    CloseAllBut("");
    Introduce();
    // From 17 the clear leads to 18, and the loss then drops to 15, giving up three floors and the
    // streak.
    ClimbTo(17);
    Record().WinStreak.SetValue(4);
    Castle().GameClear();
    EXPECT_TRUE(Castle().IsStreak());
    Castle().GameFail();
    EXPECT_EQ(Castle().GetLevel(), 15) << "the checkpoint at 15";
    EXPECT_EQ(Record().WinStreak.Value(), 0);
    EXPECT_EQ(Castle().State(), SkyCatsleState::Ready);
    EXPECT_FALSE(Castle().IsStreak()) << "the fail chain asks nothing, and nothing reaches the castle";

    // 59 goes to 60 and the next clear stays there, yet it still reports a tier. That is why 60
    // stands twice in the list below, while the fall in between reports none.
    ClimbTo(59);
    Castle().GameClear();
    Castle().GameClear();
    EXPECT_EQ(Castle().GetLevel(), 60) << "the top is the cap";
    EXPECT_THAT(Tiers(), ElementsAre(18, 60, 60));
}

TEST_F(SkyCatsleTest, TheTowerPaysAReachedFloorOnceAndShowsTheClimb) {
    StartInLobby(60, {.now = std::string(kTuesday)});
    Introduce();
    // The shown level stays at 2 while the clear raises the real one to 3, which gives the tower a
    // step to play and a box to open.
    ClimbTo(2);
    Castle().GameClear(); // 3: the first floor above the ground
    const int coins = Coins();
    Main::UI().OpenPanel<UI_Panel_SkyCatsle>()->Set();
    Wait(4);
    EXPECT_EQ(Coins(), coins + 30);
    EXPECT_TRUE(Castle().GetRewardsInfo(1));
    EXPECT_EQ(Record().Level.DisplayValue(), 3) << "the climb has been shown";
    // Coins and the claimed mark live in two records, and both must be on disk. With one saved and
    // not the other, a restart could pay again or lose the reward.
    Prefs::WaitForWrites();
    EXPECT_EQ(OnDisk<CurrencyPrefs>()->Currency.Value(), coins + 30);
    EXPECT_TRUE(OnDisk<SkyCatslePrefs>()->GetRewardInfo(1)) << "the box's save holds its goods and its mark together";

    Tap("UI_Panel_SkyCatsle/Panel/btnClose");
    WaitForScreenToClose("UI_Panel_SkyCatsle");
    Main::UI().OpenPanel<UI_Panel_SkyCatsle>()->Set();
    Wait(3);
    EXPECT_EQ(Coins(), coins + 30) << "paid once";
}

TEST_F(SkyCatsleTest, TheTowerMarksTheClimbOnTheOneGaugeThatHoldsIt) {
    StartInLobby(60, {.now = std::string(kTuesday)});
    Introduce();
    // Gathers the text of each progress marker among the widgets. Expecting a list of exactly one
    // entry also proves that the other gauges show no marker.
    const auto markers = [this] {
        std::vector<std::string> shown;
        for (const Json& node : Widgets()) {
            if (node["path"].get<std::string>().ends_with("imgCurrentProgress/txtProgress"))
                shown.push_back(node.value("text", ""));
        }
        return shown;
    };
    ClimbTo(8); // floors at 0, 3, 6 and 10: the two gauges below are full
    Main::UI().OpenPanel<UI_Panel_SkyCatsle>()->Set();
    Wait(3);
    EXPECT_THAT(markers(), ElementsAre("8"));
    Tap("UI_Panel_SkyCatsle/Panel/btnClose");
    WaitForScreenToClose("UI_Panel_SkyCatsle");

    // No sync here, so the shown level is still 8. The panel has to carry the marker to 9 and then
    // bring the shown value level with it.
    Record().Level.SetValue(9); // as the cheat panel raises it, ahead of what the tower showed
    Main::UI().OpenPanel<UI_Panel_SkyCatsle>()->Set();
    Wait(4);
    EXPECT_THAT(markers(), ElementsAre("9"));
    EXPECT_EQ(Record().Level.DisplayValue(), 9);
}

TEST_F(SkyCatsleTest, LeavingTheAppMidStageSavesTheFallAndComingBackUndoesIt) {
    StartInLobby(60, {.now = std::string(kTuesday)});
    Introduce();
    ClimbTo(18);
    Record().WinStreak.SetValue(3);
    Castle().GameClear(); // 19, Playing
    // Sets the stage state directly, as the castle's penalty applies to a stage in play.
    StageState::SetState(GameState::Playing);
    Do("focus off");
    EXPECT_EQ(OnDisk<SkyCatslePrefs>()->Level.Value(), 15) << "a kill now costs the floors";
    // Losing focus again must not take the fallen state as the one to restore; otherwise coming
    // back would give 15 and not 19.
    Do("focus off");
    Do("focus on");
    EXPECT_EQ(Castle().GetLevel(), 19);
    EXPECT_EQ(Record().WinStreak.Value(), 4);
    EXPECT_EQ(Castle().State(), SkyCatsleState::Playing);
}

TEST_F(SkyCatsleTest, TheClimbStartsAfreshOnThursdayAtEightAndNotWhenTheClockGoesBack) {
    StartInLobby(60, {.now = "2026-12-31T07:58:00Z"});
    Introduce();
    ClimbTo(5);
    Castle().GameClear();
    // Leaving and returning makes the castle look at the clock. Two minutes before the change it
    // must keep the 6 floors.
    Do("focus off");
    Do("focus on");
    EXPECT_EQ(Castle().GetLevel(), 6) << "still Monday's climb";
    EXPECT_EQ(Castle().GetRemainBiWeeklyCooldownMinutes(), "00h 01m");

    // Two minutes on from 07:58 it is just past Thursday 08:00. Four days remain until Monday,
    // less the moments already gone, so the text reads 03d 23h.
    Do("clock 120");
    EXPECT_EQ(Castle().GetRemainBiWeeklyCooldownMinutes(), "03d 23h") << "the moon castle runs to Monday 08:00";
    Do("focus off");
    Do("focus on");
    EXPECT_EQ(Castle().GetLevel(), 0) << "a new period clears the climb";
    EXPECT_EQ(Castle().CurrentConcept(), "MoonCatsle");
    Main::UI().OpenPanel<UI_Panel_SkyCatsle>()->Set();
    Wait(1);
    const Image& sky = Main::UI().GetPanel<UI_Panel_SkyCatsle>()->GetNode().Need<Image>("Sky");
    EXPECT_EQ(sky.GetSprite()->name, "ConceptSprites/MoonCatsle/SkyCatsle_Sky") << "the new period's own look";
    // Stops the test on a missing material before its name is read.
    ASSERT_TRUE(sky.GetMaterial());
    EXPECT_EQ(sky.GetMaterial()->Name(), "ConceptMaterials/MoonCatsle/SkyCatsle_Sky");
    Tap("UI_Panel_SkyCatsle/Panel/btnClose");
    WaitForScreenToClose("UI_Panel_SkyCatsle");
    // A level above zero, so that a wrong restart would be visible as 0 once the clock is ten
    // minutes back.
    ClimbTo(4);
    Do("clock -600");
    Do("focus off");
    Do("focus on");
    EXPECT_EQ(Castle().GetLevel(), 4) << "a clock put back does not start the climb again";
}

TEST_F(SkyCatsleTest, TheQuitWarningNamesTheCastleOfItsDays) {
    StartInLobby(60, {.now = "2026-12-31T07:58:00Z"});
    // Opens the popup, reads its text and waits until it has closed, so the second call meets a
    // popup opened anew under the new concept.
    const auto warning = [this] {
        Main::UI().OpenPopup<UI_Popup_SkyCatsleQuit>();
        WaitForScreen("UI_Popup_SkyCatsleQuit");
        const std::string text = Text("txtDesc");
        Main::UI().GetPopup<UI_Popup_SkyCatsleQuit>()->Close();
        WaitForScreenToClose("UI_Popup_SkyCatsleQuit");
        return text;
    };
    EXPECT_EQ(warning(), "You will tumble down the Sky Catsle!");
    Do("clock 120");
    // The new period is taken up on return to the game, so the concept is confirmed before the
    // wording is checked.
    Do("focus off");
    Do("focus on");
    ASSERT_EQ(Castle().CurrentConcept(), "MoonCatsle");
    EXPECT_EQ(warning(), "You will tumble down the Moon Catsle!");
}

} // namespace
} // namespace wf
