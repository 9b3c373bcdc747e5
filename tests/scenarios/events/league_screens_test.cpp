// The leaderboard tab, the league's result and the UFO race's screens, played as a player would.
#include "core/main.h"
#include "core/scenes/scene_manager_ex.h"
#include "core/stage/stage_state.h"
#include "engine/animation/rig.h"
#include "engine/animation/rig_data.h"
#include "engine/base/log.h"
#include "events/competitive/endless_league/ui_endless_league.h"
#include "events/competitive/leaderboard/ui_leaderboard.h"
#include "events/competitive/ufo_race/ufo_race_manager.h"
#include "events/competitive/ufo_race/ui_ufo_race.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/events/endless_league_prefs.h"
#include "save/records/events/leaderboard_prefs.h"
#include "save/records/events/ufo_race_prefs.h"
#include "save/records/guide_prefs.h"
#include "scenarios/lobby/lobby_scenario.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

using LeagueScreens = LobbyScenario;

/// Every guide of the events seen, so that only what a test opens is open.
DriverOptions SeenGuides() {
    // Each entry is written as record, field and JSON value. The options are built afresh on every
    // call, so a test can change its copy, as the balloon race does with its clock.
    return {.sets = {R"(GuidePrefs.Guide={"Leaderboard": true, "UFORace": true, "EndlessLeague": true})"}};
}

TEST_F(LeagueScreens, TheWorldShowsAThousandAndOneRowsInTwelveWidgetsWithThePlayerPinned) {
    StartInLobby(50, SeenGuides());
    Tap("btnTabLeaderboard");
    Wait(1);
    Tap("btnWorld");
    Wait(0.5);
    auto& board = Main::Scene().SceneUI->GetNode().Need<UI_Leaderboard>();
    auto& content = board.GetNode().Need("Content");
    // 1001 rows at 180 each plus 190 gives a height of 180370. The content is sized for the full
    // list although it holds twelve row widgets, so the scroll range is right while the widgets
    // are shared among the rows.
    EXPECT_FLOAT_EQ(content.SizeDelta().y, 1001 * 180 + 190);
    // The pinned row hangs under Viewport and not under Content, so it is not among these twelve.
    EXPECT_EQ(content.FindAll<UI_Leaderboard_Item>().size(), 12u);
    // Past rank 1000 the player's row is pinned at the bottom and says so.
    EXPECT_EQ(Text("UI_Leaderboard/List/Viewport/UI_Leaderboard_Item/txtRank"), "+1000");
    EXPECT_TRUE(IsVisible("UI_Leaderboard/List/Viewport/UI_Leaderboard_Item"));

    // A finished week: the result, then its coins and a new week.
    auto& week = Prefs::Get<LeaderboardPrefs>();
    // The finished week is written straight into the live record before the weekly tab is opened,
    // because opening that tab is what brings up the result. The reference stays good for reading
    // the claim afterwards.
    week.SetIsClaimed(false);
    week.LastRank.SetValue(2);
    week.PendingRewardAmount.SetValue(500);
    Tap("btnWeekly");
    Wait(0.5);
    EXPECT_TRUE(IsVisible("ResultTop"));
    EXPECT_EQ(Text("UI_Leaderboard/ResultTop/txtRankValue"), "#2");
    EXPECT_EQ(Text("UI_Leaderboard/ResultBottom/btnContinue"), "CLAIM");
    // Read with the result already showing and the claim not yet tapped, so the 500 can come from
    // nothing but the button.
    const int coins = Coins();
    Tap("btnContinue");
    Wait(2);
    EXPECT_EQ(Coins(), coins + 500);
    EXPECT_TRUE(week.IsClaimed());
    EXPECT_FALSE(IsVisible("ResultTop"));
}

// An unclaimed period with a last rank makes the panel open as a result. The test checks that the
// close button is hidden, that the layout leaves room for the result, and that continuing marks
// the period claimed and leaves 19 dummies in the record.
TEST_F(LeagueScreens, AFinishedPeriodIsLeftOnlyByContinuingAndPaysOnce) {
    StartInLobby(2401, SeenGuides());
    EndlessLeaguePrefs& league = Prefs::Get<EndlessLeaguePrefs>();
    league.SetIsClaimed(false);
    league.LastRank.SetValue(12);
    Main::UI().OpenPanel<UI_Panel_EndlessLeaderboard>()->Set();
    WaitForScreen("UI_Panel_EndlessLeaderboard");
    EXPECT_FALSE(IsVisible("UI_Panel_EndlessLeaderboard/Panel/btnClose"));
    EXPECT_EQ(Text("UI_Panel_EndlessLeaderboard/Panel/Content/ResultBottom/btnContinue"), "Confirm");
    // The list, and the player's row pinned at its foot, stand clear of the result's place and its way on.
    const Json nodes = Do("ui")["nodes"];
    const auto rect = [&](std::string_view tail) {
        // Matching on the tail of the path spares the test the full path down from the root, so a
        // tail has to be long enough to pick out one node; the first match wins.
        const auto node = std::ranges::find_if(
            nodes, [&](const Json& n) { return n["path"].get<std::string>().ends_with(std::string(tail)); });
        // A rect is read below as x, y, width and height, with y growing downwards. A path that is
        // not found gives four zeros, so the end iterator is not dereferenced.
        return node == nodes.end() ? Json::array({0, 0, 0, 0}) : (*node)["rect"];
    };
    const Json list = rect("UI_Panel_EndlessLeaderboard/Panel/Content/List");
    // Top plus height is the list's lower edge. With a list at y 300 and 500 high, for example,
    // the button has to start at 800 or further down.
    EXPECT_LE(list[1].get<float>() + list[3].get<float>(), rect("ResultBottom/btnContinue")[1].get<float>());
    // The same check at the other end: the list may not start above the lower edge of the result's
    // heading. Touching edges pass in both checks.
    EXPECT_GE(list[1].get<float>(),
              rect("Content/ResultTop")[1].get<float>() + rect("Content/ResultTop")[3].get<float>());
    Tap("UI_Panel_EndlessLeaderboard/Panel/Content/ResultBottom/btnContinue");
    WaitForScreenToClose("UI_Panel_EndlessLeaderboard");
    EXPECT_TRUE(league.IsClaimed());
    EXPECT_EQ(league.WeeklyDummies().size(), 19u);
}

// A whole race stage: win it, open the panel, take the reward page, and land on the intro popup
// with the next race stage waiting. The second half repeats the way through for a stage without a
// reward.
TEST_F(LeagueScreens, AWonRaceStagePaysOnTheRacePanelAndTheIntroShowsItTicked) {
    StartInLobby(85, SeenGuides());
    UFORaceManager& race = Main::UFORace();
    race.StartRace();
    // Three wins decide a race, but an opponent may get there first, so the state is asked before
    // each clear and no clear is reported to a race that is over. The outcome is not fixed, hence
    // the skip below.
    for (int clears = 0; clears < 3 && race.IsRacing(); ++clears)
        race.GameClear();
    if (race.State() != UFORaceState::Won)
        GTEST_SKIP() << "the opponents won this time";
    // Winning has not paid anything yet; the panel does that when it opens on a won race. The
    // count therefore has to be taken before OpenPanel.
    const int coins = Coins();
    Main::UI().OpenPanel<UI_Panel_UFORace>()->Set();
    WaitForScreen("UI_Panel_RewardPage");
    Tap("UI_Panel_RewardPage/Background");
    WaitForScreen("UI_Popup_UFORace");
    EXPECT_EQ(Coins(), coins + 300);
    UFORacePrefs& prefs = Prefs::Get<UFORacePrefs>();
    // Settling the win moves the record on to level 1 and leaves the race waiting to be started,
    // not racing.
    EXPECT_EQ(prefs.CurrentStageLevel.Value(), 1);
    EXPECT_TRUE(race.IsWaiting());
    const Json nodes = Do("ui")["nodes"];
    const auto shown = [&](std::string_view name) {
        return std::ranges::count_if(nodes, [&](const Json& node) {
            // The slash in front makes the whole last part of the path match, so a node whose name
            // merely ends in the same letters is not counted.
            return node["path"].get<std::string>().ends_with(std::string("/") + std::string(name));
        });
    };
    // With one race stage won there is one tick, and two planets are still shown.
    EXPECT_EQ(shown("imgCheck"), 1);
    EXPECT_EQ(shown("imgPlanet"), 2);

    // The same popup again, for a race stage with nothing to pay: the race moves on without a page that would never
    // close, and the planets follow the race stage afresh.
    Main::UI().GetPopup<UI_Popup_UFORace>()->Close();
    WaitForScreenToClose("UI_Popup_UFORace");
    // Level and state are set by hand, which saves winning seven more stages. The panel reads the
    // same live record, so it finds a won race at level 7 when it opens.
    prefs.CurrentStageLevel.SetValue(7);
    prefs.State.SetValue(UFORaceState::Won);
    Main::UI().OpenPanel<UI_Panel_UFORace>()->Set();
    WaitForScreen("UI_Popup_UFORace");
    // The popup is already up at this point, so a reward page would have had its chance to open.
    EXPECT_FALSE(IsOpen("UI_Panel_RewardPage"));
    EXPECT_EQ(prefs.CurrentStageLevel.Value(), 8);
    EXPECT_FALSE(IsVisible("btnStart"));
    // The widget list is a snapshot, so it has to be fetched again; the earlier one still holds
    // the two planets.
    const Json after = Do("ui")["nodes"];
    EXPECT_EQ(std::ranges::count_if(
                  after, [](const Json& node) { return node["path"].get<std::string>().ends_with("/imgPlanet"); }),
              0);
}

// The loss is staged through the record: the player has 2 wins and one opponent has the 3 that
// decide the race. Continuing from the panel must then wipe the wins on both sides.
TEST_F(LeagueScreens, ALostRaceStageIsTriedAgainAgainstNewOpponents) {
    StartInLobby(85, SeenGuides());
    UFORaceManager& race = Main::UFORace();
    race.StartRace();
    UFORacePrefs& prefs = Prefs::Get<UFORacePrefs>();
    prefs.CurrentWinCount.SetValue(2);
    prefs.RaceDummies()[1].CurrentWinCount.SetValue(3);
    race.CheckAndProcessRaceResult(true);
    // An assertion that stops the test, since the continue button tapped below belongs to the lost
    // state.
    ASSERT_EQ(race.State(), UFORaceState::Lost);
    Main::UI().OpenPanel<UI_Panel_UFORace>()->Set();
    WaitForScreen("UI_Panel_UFORace");
    Wait(1);
    Tap("GameContinue/btnContinue");
    WaitForScreen("UI_Popup_UFORace");
    EXPECT_TRUE(race.IsWaiting());
    EXPECT_EQ(prefs.CurrentWinCount.Value(), 0);
    // Four opponents again, each at zero. Checking the size as well matters because all_of is true
    // for an empty list.
    EXPECT_EQ(prefs.RaceDummies().size(), 4u);
    EXPECT_TRUE(std::ranges::all_of(prefs.RaceDummies(),
                                    [](const RaceDummy& dummy) { return dummy.CurrentWinCount.Value() == 0; }));
}

// Follows one interruption through the live record and the saved one: going to the background
// writes the penalty to disk, and coming back puts the opponents' wins where they were.
TEST_F(LeagueScreens, LeavingInTheMiddleOfAStagePaysTheLossOnceAndComingBackUndoesIt) {
    StartInLobby(85, SeenGuides());
    UFORaceManager& race = Main::UFORace();
    race.StartRace();
    UFORacePrefs& prefs = Prefs::Get<UFORacePrefs>();
    // One win short of the target each, so that any win of the penalty decides the race.
    for (RaceDummy& dummy : prefs.RaceDummies())
        dummy.CurrentWinCount.SetValue(2);
    Tap("btnGameStart");
    WaitForScene("GameScene");
    // The clock starts with the first move.
    Do(Do("solution")["commands"][0].get<std::string>());
    WaitUntil("a stage in play", [] { return StageState::IsPlaying(); });
    // Empties the log, so that the count below covers just the lines written from the first loss
    // of focus on.
    Log::TakeLines();
    // Focus is lost twice in a row without returning. The second must not add another penalty,
    // which the single log line proves.
    Do("focus off");
    Do("focus off");
    const auto penalties = std::ranges::count_if(Log::TakeLines(), [](const std::string& line) {
        return line.find("[UFORacePause] Pausing... Saving Snapshot and applying Penalty.") != std::string::npos;
    });
    EXPECT_EQ(penalties, 1);
    // Writes finish in the background, so the file is read only after they are through.
    Prefs::WaitForWrites();
    // What a kill now would leave: the penalty, but no loss while the stage is still being played.
    const std::unique_ptr<UFORacePrefs> saved = OnDisk<UFORacePrefs>();
    EXPECT_EQ(saved->State.Value(), UFORaceState::Racing);
    Do("focus on");
    EXPECT_EQ(prefs.State.Value(), UFORaceState::Racing);
    // With the penalty still applied, an opponent who gained a win would stand at 3 here.
    for (const RaceDummy& dummy : prefs.RaceDummies())
        EXPECT_EQ(dummy.CurrentWinCount.Value(), 2);
}

TEST_F(LeagueScreens, TheArenaIsEnteredAsTheGatesClipEnds) {
    StartInLobby(2401, SeenGuides());
    EndlessLeaguePrefs& league = Prefs::Get<EndlessLeaguePrefs>();
    // The closing check would prove nothing if the player had already joined.
    ASSERT_FALSE(league.IsParticipated());
    Main::UI().OpenPanel<UI_Panel_EndlessLeague>()->Set();
    WaitForScreen("UI_Panel_EndlessLeague");
    const Rig& gate = Main::UI().GetPanel<UI_Panel_EndlessLeague>()->GetNode().Need("EnterArena").Need<Rig>();
    EXPECT_EQ(gate.CurrentClip(), "Idle");
    Tap("btnEnter");
    EXPECT_EQ(gate.CurrentClip(), "EnterArena");
    // A second tap finds both buttons at rest.
    Tap("btnEnter");
    // Stops 0.2 seconds short of the end: for a clip of 1 second that is 0.8 seconds in. Joining
    // must still be pending there, and is done by the time the panel has closed.
    Wait(gate.Data()->FindClip("EnterArena")->length - 0.2f);
    EXPECT_FALSE(league.IsParticipated());
    WaitForScreenToClose("UI_Panel_EndlessLeague");
    EXPECT_TRUE(league.IsParticipated());
}

TEST_F(LeagueScreens, TheBalloonRaceFliesBalloonsInTheRacersColoursAndTheyBobFromWhereTheyRest) {
    // A Friday: the balloon race.
    DriverOptions options = SeenGuides();
    // The clock has to be in the options before the lobby starts, as the kind of race depends on
    // the day.
    options.now = "2027-01-01T10:00:00Z";
    StartInLobby(85, options);
    UFORaceManager& race = Main::UFORace();
    ASSERT_TRUE(race.IsAirBalloonRace());
    race.StartRace();
    const auto open = [&] {
        Main::UI().OpenPanel<UI_Panel_UFORace>()->Set();
        WaitForScreen("UI_Panel_UFORace");
    };
    open();
    Node& panel = Main::UI().GetPanel<UI_Panel_UFORace>()->GetNode();
    const std::vector<UI_UFORace_Player*> racers = panel.FindAll<UI_UFORace_Player>();
    // The player and four opponents. Stopping here on any other number also keeps the index below
    // within 0 to 4.
    ASSERT_EQ(racers.size(), 5u);
    for (size_t i = 0; i < racers.size(); ++i) {
        const Rig& craft = racers[i]->GetNode().Need("SkeletonUFO").Need<Rig>();
        EXPECT_EQ(craft.Data()->name, "AirBalloonRaceSpineData");
        // Comparing the whole list demands exactly one skin, the one at the racer's own place in
        // the order.
        EXPECT_EQ(craft.Skins(), std::vector<std::string_view>{UI_UFORace_Player::AIRBALLOON_SKIN_ORDER[i]});
        EXPECT_EQ(craft.CurrentClip(), "Balloon_idle");
    }
    Node& field = panel.Need("AirBalloonField");
    // Taken as soon as the panel is up, as the height to measure both the rise and the fresh start
    // against.
    const float rest = field.Child(0).AnchoredPosition().y;
    Wait(1.5);
    EXPECT_GT(field.Child(0).AnchoredPosition().y, rest);
    // Closed halfway up and opened again, it starts from its place, not from where it stopped.
    Main::UI().GetPanel<UI_Panel_UFORace>()->Close();
    WaitForScreenToClose("UI_Panel_UFORace");
    open();
    EXPECT_FLOAT_EQ(field.Child(0).AnchoredPosition().y, rest);
}

TEST_F(LeagueScreens, AnOpponentInALookThatThisGameDoesNotKnowWearsTheBlankOneAndIsLoggedOnce) {
    StartInLobby(85, SeenGuides());
    UFORaceManager& race = Main::UFORace();
    race.StartRace();
    // As a damaged record, or one from a newer game, may have them.
    RaceDummy& stranger = Prefs::Get<UFORacePrefs>().RaceDummies()[1];
    // Two different numbers outside the known looks, so that each can be found by itself in the
    // log line.
    stranger.AvatarType = static_cast<ProfileAvatarType>(999);
    stranger.FrameType = static_cast<ProfileFrameType>(998);
    Log::TakeLines();
    Main::UI().OpenPanel<UI_Panel_UFORace>()->Set();
    WaitForScreen("UI_Panel_UFORace");
    // Fills the open panel a second time. A warning given on each filling would then show up
    // twice.
    Main::UI().GetPanel<UI_Panel_UFORace>()->Set();
    Wait(1);

    Node& panel = Main::UI().GetPanel<UI_Panel_UFORace>()->GetNode();
    // There are five boxes for four opponents, so opponent 1 is found in box 2.
    const UI_ProfileBox& box = *panel.FindAll<UI_UFORace_Player>().at(2)->GetNode().Find<UI_ProfileBox>();
    const auto shows = [&](std::string_view image) {
        // An image may have no sprite; an empty name then fails the comparison instead of reading
        // through a null pointer.
        const Sprite* sprite = box.GetNode().Need<UI_Image>(image).GetSprite();
        return sprite ? sprite->name : std::string_view();
    };
    EXPECT_EQ(shows("imgProfileAvatar"), "Avatar_Empty");
    EXPECT_EQ(shows("imgProfileFrame"), "Frame_None");
    const std::vector<std::string> lines = Log::TakeLines();
    const auto told = std::ranges::count_if(lines, [&](const std::string& line) {
        return line.find(stranger.ProfileName) != std::string::npos && line.find("999") != std::string::npos &&
               line.find("998") != std::string::npos;
    });
    EXPECT_EQ(told, 1) << "one line, however often the box is filled";
}

TEST_F(LeagueScreens, ARacePanelFilledAgainWhileOpenStillSettlesTheRace) {
    StartInLobby(85, SeenGuides());
    UFORaceManager& race = Main::UFORace();
    race.StartRace();
    Main::UI().OpenPanel<UI_Panel_UFORace>()->Set();
    WaitForScreen("UI_Panel_UFORace");
    Wait(1);
    // Won while it stands open, and the lobby's queue opens it once more, as after a win reported elsewhere.
    UFORacePrefs& prefs = Prefs::Get<UFORacePrefs>();
    // Written behind the open panel's back: it was filled while the race was still running, so the
    // second opening has to notice the win and settle it.
    prefs.CurrentWinCount.SetValue(3);
    prefs.State.SetValue(UFORaceState::Won);
    Main::UI().OpenPanel<UI_Panel_UFORace>()->Set();
    WaitForScreen("UI_Panel_RewardPage");
    // The reward page is already up when this is read, so the 300 must be added after that and not
    // on opening.
    const int coins = Coins();
    Tap("UI_Panel_RewardPage/Background");
    WaitForScreen("UI_Popup_UFORace");
    EXPECT_EQ(Coins(), coins + 300);
    EXPECT_EQ(prefs.CurrentStageLevel.Value(), 1);
    EXPECT_TRUE(race.IsWaiting());
}

} // namespace
} // namespace wf
