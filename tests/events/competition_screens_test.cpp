// The streak race as a player meets it: from the lobby's queue and icon through the gathering to the track, the win
// page and the reward, with the saves that a kill would find.
#include "core/main.h"
#include "core/stage/stage_state.h"
#include "core/time/date_time.h"
#include "events/competitive/competition/competition_manager.h"
#include "events/competitive/competition/ui_competition_roster.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "scenarios/scenario.h"

namespace wf {
namespace {

using enum CompetitionState;

// The helpers bring the race to a known point: StartRace prepares the saves and opens the lobby,
// Enter goes through the gathering to the race panel, and IntoARaceStage carries on into a stage.
// Race, Record and Coins give the live objects; what a killed app would find has to be read with
// OnDisk.
class CompetitionScreensTest : public Scenario {
protected:
    /// Every greeting of the lobby but the race's own has been seen.
    static constexpr const char* kOtherPopupsSeen =
        R"(GuidePrefs.Guide={"LuckyPass": true, "SkyCatsle": true, "UFORace": true, "StarterPack": true, "KittyFishQuest": true, "RemoveAds": true, "CrossPromotion": true, "Leaderboard": true, "Card": true, "MysteryGem": true, "Save": true, "InfiniteTimeTicket": true, "FreeCash": true, "Tapjoy": true, "TigerPack": true, "PiggyBank": true, "WeekendPack": true, "SmeltFestival": true, "TravelDeal": true, "MeowChef": true, "EndlessLeague": true, "ValentinePack": true, "SpringPack": true, "AprilFoolsPack": true, "FamilyPack": true, "HalloweenPack": true})";

    // The defaults let the race be entered either way: stage 40 is past the unlock at 30, and 1000
    // coins cover the 300 of the double entry.
    void StartRace(int stage = 40, int coins = 1000, std::string now = "2026-12-29T10:00:00Z") {
        StartAtStage(stage, {.now = std::move(now),
                             .sets = {kOtherPopupsSeen, fmt::format("CurrencyPrefs.Currency={}", coins)},
                             .services = {"ads=ok"}});
    }
    static CompetitionManager& Race() { return Main::Competition(); }
    static CompetitionPrefs& Record() { return Prefs::Get<CompetitionPrefs>(); }
    static PrefValue<int>& Coins() { return Prefs::Get<CurrencyPrefs>().Currency; }

    /// From the queued entry popup to the race panel, its how-to seen.
    void Enter(std::string_view button) {
        WaitForScreen("UI_Popup_Competition");
        Tap(button);
        WaitForScreen("UI_Popup_CompetitionProcess");
        // The count includes the player. Taps on the background do nothing until it is full, so
        // the wait has to come first.
        WaitUntil("all racers", [&] { return Text("Count/txtCount") == "100/100"; });
        Wait(0.5);
        Tap("Background");
        WaitForScreen("UI_Panel_Competition");
        // Taps for as long as the prompt shows, so it copes with a how-to of several pages and
        // with none at all.
        while (IsVisible("InfoPage/txtTap")) {
            Tap("InfoPage/btnClose");
            Wait(0.1);
        }
    }
    /// A race entered from the lobby, and its first stage opened.
    void IntoARaceStage() {
        StartRace();
        Enter("btnStart");
        Tap("Panel/btnClose");
        WaitForScreenToClose("UI_Panel_Competition");
        Tap("btnGameStart");
        WaitForScene("GameScene");
    }
    void WinRace() {
        // Enters without the double reward. The seven clears that follow match the seven steps of
        // the track, and the last of them wins the race.
        Race().Participate(false);
        for (int step = 0; step < 7; ++step)
            Race().OnStageResult(true);
    }
};

TEST_F(CompetitionScreensTest, TheDoubleEntryTakesItsCoinsOnlyWhenTheRaceStarts) {
    StartRace();
    WaitForScreen("UI_Popup_Competition");
    Tap("btnStartDouble");
    WaitForScreen("UI_Popup_CompetitionProcess");
    // The display value drops by the price of 300 as soon as the gathering opens, while the real
    // value, the one that is saved, stays at 1000 until the race starts.
    EXPECT_EQ(Coins().Value(), 1000);
    EXPECT_EQ(Coins().DisplayValue(), 700) << "the counter shows what it will cost";
    // Leaving the app now, and never coming back, costs nothing.
    Do("focus off");
    // Losing the focus has to write the records, so the disk shows what a killed app would come
    // back to: all the coins and a race not yet entered.
    EXPECT_EQ(OnDisk<CurrencyPrefs>()->Currency.Value(), 1000);
    EXPECT_EQ(OnDisk<CompetitionPrefs>()->State.Value(), Ready);
    Do("focus on");

    // Before all have gathered the tap does nothing.
    Tap("Background");
    EXPECT_TRUE(IsOpen("UI_Popup_CompetitionProcess"));
    WaitUntil("all racers", [&] { return Text("Count/txtCount") == "100/100"; });
    Wait(0.5);
    Tap("Background");
    WaitForScreen("UI_Panel_Competition");
    EXPECT_EQ(Race().State(), Running);
    EXPECT_TRUE(Record().IsDoubleReward());
    EXPECT_EQ(Coins().Value(), 700);
    EXPECT_EQ(Coins().DisplayValue(), 700);
    EXPECT_TRUE(IsVisible("InfoPage/txtTap")) << "the how-to comes first";
    // The guide is marked as seen while the how-to is still on the screen, not when it is closed.
    EXPECT_EQ(Get("GuidePrefs.Guide")["Competition"], true);
}

TEST_F(CompetitionScreensTest, WithTooFewCoinsTheDoubleEntryDoesNothing) {
    // One coin short of the price.
    StartRace(40, 299);
    WaitForScreen("UI_Popup_Competition");
    Tap("btnStartDouble");
    Wait(1);
    // The whole list is compared, so neither the gathering nor any other screen may have opened
    // over the popup.
    EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Popup_Competition"});
    EXPECT_EQ(Coins().DisplayValue(), 299);
}

TEST_F(CompetitionScreensTest, TheGatheringCountsTheRacersInAsTheyCome) {
    StartRace();
    WaitForScreen("UI_Popup_Competition");
    Tap("btnStart");
    WaitForWidget("Count/txtCount");
    std::vector<std::string> counts;
    // Looks once a frame for at most eight seconds, 480 looks in all. The loop also ends at 23
    // different counts, so the full 100/100 has to be among the first 23.
    for (int frame = 0; frame < 60 * 8 && counts.size() < 23; ++frame) {
        const std::string count = Text("Count/txtCount");
        // The label stays the same over several frames; only a change is kept.
        if (counts.empty() || counts.back() != count)
            counts.push_back(count);
        Wait(1.0 / 60);
    }
    // Ends the test before the fixed indexes below could reach past a short list.
    ASSERT_GE(counts.size(), 4);
    EXPECT_EQ(counts[0], "1/100");
    EXPECT_EQ(counts[1], "4/100");
    EXPECT_EQ(counts[2], "9/100");
    EXPECT_EQ(counts[counts.size() - 2], "95/100");
    EXPECT_EQ(counts.back(), "100/100");
}

TEST_F(CompetitionScreensTest, TheGatheringOfAPlayerWhoHasNotMetTheRaceShowsEmptyPlaces) {
    Start();
    ASSERT_THAT(Record().NisenoUsers(), testing::IsEmpty());
    Do("open UI_Popup_CompetitionProcess");
    // Visibility is asked first, so the text is not read from a label that has yet to show.
    WaitUntil("all racers", [&] { return IsVisible("Count/txtCount") && Text("Count/txtCount") == "100/100"; });
}

TEST_F(CompetitionScreensTest, ATrackBuiltAtAStepShowsTheStartAndWhatLiesAhead) {
    StartRace();
    Enter("btnStart");
    Tap("Panel/btnClose");
    WaitForScreenToClose("UI_Panel_Competition");
    // The clears go straight to the manager. Dropping the pending animation afterwards makes the
    // panel build itself at step 3 instead of playing the hop to it.
    for (int step = 0; step < 3; ++step)
        Race().OnStageResult(true);
    Record().ClearPendingAnimation();
    Do("open UI_Panel_Competition");
    Wait(1);
    // Eight platforms are the start and the seven steps. At step 3 the start and platforms 3 to 7
    // show, while 1 and 2, already left behind, do not.
    for (int platform = 0; platform < 8; ++platform)
        EXPECT_EQ(IsVisible(fmt::format("Holder_{}/Platform", platform)), platform == 0 || platform >= 3) << platform;
    EXPECT_EQ(Text("txtLevel"), "3/7");
    // The record counts surviving opponents only; the one added is the player.
    EXPECT_EQ(Text("txtSurvivor"), fmt::format("{}/100", Record().GetSurvivedNisenoCount() + 1));
    EXPECT_EQ(Text("txtDescription"), "4 more wins to the goal!");
}

TEST_F(CompetitionScreensTest, AClearIsPlayedOutOnTheTrackWhenThePanelNextOpens) {
    StartRace();
    Enter("btnStart");
    Tap("Panel/btnClose");
    WaitForScreenToClose("UI_Panel_Competition");
    Race().OnStageResult(true);
    ASSERT_TRUE(Record().PendingAnimData().IsPending());
    Do("open UI_Panel_Competition");
    // The panel clears the pending data once it has played the hop, so this serves as the signal
    // that the texts can be read.
    WaitUntil("the hop", [] { return !Prefs::Get<CompetitionPrefs>().PendingAnimData().IsPending(); });
    EXPECT_EQ(Text("txtLevel"), "1/7");

    // A lost run: the player stays, the field hops on, and the panel tells of the loss.
    Tap("Panel/btnClose");
    WaitForScreenToClose("UI_Panel_Competition");
    Race().OnStageResult(false);
    Do("open UI_Panel_Competition");
    WaitUntil("the fall", [] { return !Prefs::Get<CompetitionPrefs>().PendingAnimData().IsPending(); });
    EXPECT_TRUE(IsVisible("FailDescription"));
    EXPECT_FALSE(IsVisible("NormalDescription"));
}

TEST_F(CompetitionScreensTest, ThePrizeIsClaimedOnlyOnceTheRewardPagePaysIt) {
    StartRace();
    Enter("btnStart");
    Tap("Panel/btnClose");
    WaitForScreenToClose("UI_Panel_Competition");
    WinRace();
    // Kept now, because the record's own value goes to zero once the prize is paid.
    const uint32_t prize = Record().ProvidedReward();
    ASSERT_GT(prize, 0u);
    Do("open UI_Panel_Competition");
    WaitUntil("the win page", [&] { return IsVisible("WinPage"); });
    Wait(3);
    EXPECT_EQ(Text("txtCurrency"), std::to_string(prize));
    Tap("WinPage");
    WaitForScreen("UI_Panel_RewardPage");
    // A kill here would find the prize still owed.
    Do("focus off");
    EXPECT_EQ(OnDisk<CompetitionPrefs>()->ProvidedReward(), prize);
    Do("focus on");

    // Read after the tap on the win page, so the difference below is what the reward page alone
    // pays.
    const int before = Coins().Value();
    Tap("UI_Panel_RewardPage/Background");
    WaitForScreenToClose("UI_Panel_RewardPage");
    EXPECT_EQ(Coins().Value(), before + static_cast<int>(prize));
    EXPECT_EQ(Record().ProvidedReward(), 0u);
    // The state stays Won after the payment. Only the amount in the record tells whether a prize
    // is still owed, and without one the win page does not show.
    EXPECT_EQ(Race().State(), Won);
    EXPECT_FALSE(IsVisible("WinPage"));
}

TEST_F(CompetitionScreensTest, AWinPageWhosePrizeTheCycleTookGoesAwayAtATap) {
    StartRace();
    Enter("btnStart");
    Tap("Panel/btnClose");
    WaitForScreenToClose("UI_Panel_Competition");
    WinRace();
    Do("open UI_Panel_Competition");
    WaitUntil("the win page", [&] { return IsVisible("WinPage"); });
    Wait(3);
    // A whole day passes while the win page stands open, and the synchronisation then ends the
    // cycle and takes the unclaimed prize. The tap must close the page without opening a reward
    // page that has nothing to pay.
    Do("clock 86400");
    Race().SyncStateWithTime();
    Tap("WinPage");
    Wait(0.5);
    EXPECT_FALSE(IsVisible("WinPage"));
    EXPECT_FALSE(IsOpen("UI_Panel_RewardPage"));
    Tap("Panel/btnClose");
}

TEST_F(CompetitionScreensTest, TheIconIsLockedBelowStageThirtyAndOpensWhatTheStateCallsFor) {
    // The last stage at which the race is still locked.
    StartRace(29);
    WaitForWidget("UI_CompetitionIcon");
    EXPECT_EQ(Text("UI_CompetitionIcon"), "Level 30");
    EXPECT_TRUE(IsVisible("UI_CompetitionIcon/imgLock"));
    Tap("UI_CompetitionIcon");
    Wait(0.5);
    // Other screens may be open here, so the check looks for the race's name in each one instead
    // of expecting an empty list.
    for (const std::string& screen : OpenScreens())
        EXPECT_THAT(screen, testing::Not(testing::HasSubstr("Competition")));
    // Copied out of the temporary result, so that the iterator found below stays valid.
    const Json nodes = Do("ui")["nodes"];
    const auto icon = std::ranges::find_if(
        nodes, [](const Json& n) { return n["path"].get<std::string>().ends_with("UI_CompetitionIcon"); });
    ASSERT_NE(icon, nodes.end());
    EXPECT_EQ((*icon)["sprite"], "ConceptSprites/LavaChase/Lobby_Icon_Competition_Lock");
}

TEST_F(CompetitionScreensTest, TheIconCountsDownTheCycleTheCooldownOrSaysWon) {
    StartRace();
    Enter("btnStart");
    Tap("Panel/btnClose");
    WaitForScreenToClose("UI_Panel_Competition");
    Wait(0.1);
    // Just after the entry nearly a whole day is left. The seconds are left open because the steps
    // so far have taken some time.
    EXPECT_THAT(Text("UI_CompetitionIcon"), testing::StartsWith("23:59:"));

    Race().OnStageResult(false);
    Wait(0.1);
    // The cooldown lasts 30 minutes, so a moment after the loss the icon reads 29 minutes and
    // fifty-odd seconds.
    EXPECT_THAT(Text("UI_CompetitionIcon"), testing::StartsWith("00:29:5"));
    Tap("UI_CompetitionIcon");
    WaitForScreen("UI_Popup_CompetitionFailed");
    // Skips the whole cooldown of 1800 seconds. The popup stops at zero and does not run on below
    // it, and the state becomes Ready only through SyncStateWithTime.
    Do("clock 1800");
    Wait(0.1);
    EXPECT_EQ(Text("txtTimerValue"), "00:00:00") << "until the next synchronisation";
    Tap("UI_Popup_CompetitionFailed/Popup/btnClose");
    WaitForScreenToClose("UI_Popup_CompetitionFailed");
    Race().SyncStateWithTime();
    EXPECT_EQ(Race().State(), Ready);

    // The race is Ready again, so this enters a new run and wins it.
    WinRace();
    Wait(0.1);
    EXPECT_EQ(Text("UI_CompetitionIcon"), "Won!");
}

TEST_F(CompetitionScreensTest, LeavingTheAppInTheMiddleOfARaceStageLosesTheRunUnlessThePlayerComesBack) {
    IntoARaceStage();
    // Before the first move the stage has not begun.
    Do("focus off");
    EXPECT_FALSE(Record().PendingAbort());
    Do("focus on");
    // The first move of a solution is sure to be a legal one, so it brings the stage into play
    // whatever its layout.
    const std::vector<std::string> moves = Game().Solution();
    Do(moves.front());
    ASSERT_EQ(StageState::State(), GameState::Playing);
    Do("focus off");
    // The mark is written when the app loses the focus and taken back when it returns. A kill in
    // between therefore leaves it on the disk.
    EXPECT_TRUE(OnDisk<CompetitionPrefs>()->PendingAbort());
    Do("focus on");
    EXPECT_FALSE(Record().PendingAbort());
    EXPECT_EQ(Race().State(), Running);

    // A game that never came back finds the mark at its next launch.
    Record().SetPendingAbort(true);
    Record().SetBackgroundedTime(1);
    // The two lines above set by hand what a killed app would have left. The launch then treats it
    // as a lost run: the cooldown starts and the fall waits to be played.
    Race().SyncOnLaunch();
    EXPECT_EQ(Race().State(), Cooldown);
    EXPECT_EQ(Record().PendingAnimData().Type, CompetitionPendingAnimType::Failed);
}

TEST_F(CompetitionScreensTest, HomeFromThePauseMenuLosesTheRunOnlyOnceThePlayerHasLeft) {
    IntoARaceStage();
    Do(Game().Solution().front());
    ASSERT_EQ(StageState::State(), GameState::Playing);

    // Goes as far as the last question without answering it, so that both staying and leaving can
    // follow. The race's own warning is confirmed on the way, before the general question is
    // asked.
    const auto askToLeave = [&] {
        Tap("btnPause");
        WaitForScreen("UI_Panel_Settings");
        Tap("btnHome");
        WaitForScreen("UI_Popup_CompetitionQuit");
        Tap("btnConfirm");
        WaitForScreen("UI_Popup_LeaveGame");
    };
    askToLeave();
    EXPECT_EQ(Race().State(), Running) << "nothing is lost while the last question waits";
    // Backs out one screen at a time, first the question and then the settings. The warning
    // confirmed earlier must not have cost the run.
    Tap("UI_Popup_LeaveGame/Popup/btnClose");
    WaitForScreenToClose("UI_Popup_LeaveGame");
    Tap("btnClose");
    WaitForScreenToClose("UI_Panel_Settings");
    EXPECT_EQ(Race().State(), Running) << "a player who stays keeps the run";
    EXPECT_TRUE(StageState::IsPlaying());

    askToLeave();
    Tap("btnLeave");
    WaitForScene("LobbyScene");
    EXPECT_EQ(Race().State(), Cooldown);
    EXPECT_EQ(Record().PendingAnimData().Type, CompetitionPendingAnimType::Failed);
}

TEST_F(CompetitionScreensTest, TheThemeTurnsAtEightOnFridayAndARunningRaceKeepsItsOwn) {
    StartRace(40, 1000, "2027-01-01T07:50:00Z"); // a Friday
    const int64_t eight = DateTime::FromDate(2027, 1, 1, 8).ToUnixSeconds();
    // Sets the clock to 07:59:59. The distance is worked out from the current time because some
    // seconds have passed since the start.
    Do(fmt::format("clock {}", eight - 1 - DateTime::UtcNow().ToUnixSeconds()));
    EXPECT_EQ(Race().CurrentConcept(), "LavaChase");
    // Entered in the last second of the old theme, so the race is running when the clock reaches
    // eight.
    Race().Participate(false);
    Do("clock 1");
    EXPECT_EQ(Record().ActiveConcept(), "LavaChase");
    EXPECT_EQ(Race().CurrentConcept(), "LavaChase");
    // The loss ends the run, and with the cooldown of 1800 seconds over, the theme follows the
    // date again.
    Race().OnStageResult(false);
    Do("clock 1800");
    Race().SyncStateWithTime();
    EXPECT_EQ(Race().CurrentConcept(), "HeavenChase");
    // The clock stood at about 08:30:00, so this goes back to about 07:59:58. With no race
    // running, the theme turns back with it.
    Do("clock -1802"); // before eight again
    EXPECT_EQ(Race().CurrentConcept(), "LavaChase");
    Do("clock 1802");
    // The entry fixes the theme of the run, now the new one.
    Race().Participate(false);
    EXPECT_EQ(Record().ActiveConcept(), "HeavenChase");
}

TEST(CompetitionPointSampler, ScattersEveryTokenOverTheHalfRectangle) {
    // Covers no points, a single one, and two larger sets that have to keep their distance.
    for (const int count : {0, 1, 25, 60}) {
        const std::vector<Vec2> points = UI_CompetitionRoster::PointSampler::Generate(count);
        ASSERT_EQ(points.size(), static_cast<size_t>(count));
        // The area is 200 wide and 60 high, centred on x and starting at zero in y.
        for (const Vec2 p : points) {
            EXPECT_LE(std::abs(p.x), 100);
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.y, 60);
        }
        // Compares each pair once, which for 60 points makes 1770 pairs. No two may lie closer
        // together than 2.
        for (size_t i = 0; i < points.size(); ++i) {
            for (size_t j = i + 1; j < points.size(); ++j)
                EXPECT_GE(glm::distance(points[i], points[j]), 2) << count;
        }
    }
}

} // namespace
} // namespace wf
