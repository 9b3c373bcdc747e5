// The smelt festival, played from a saved game: its lock and its start by the step list, the streak's points and the
// one step a clear, the warning before a precious streak is lost, the rewards, the lobby's replay, and new periods.
#include "core/def.h"
#include "core/main.h"
#include "engine/widgets/image.h"
#include "events/progression/smelt_festival/smelt_festival_manager.h"
#include "events/progression/smelt_festival/ui_panel_smelt_festival_reward_page.h"
#include "events/progression/smelt_festival/ui_popup_smelt_festival.h"
#include "events/progression/smelt_festival/ui_smelt_festival_progress.h"
#include "lobby/root/ui_lobby_scene.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/guide_prefs.h"
#include "scenarios/lobby/lobby_scenario.h"
#include "scenarios/stage/booster_scenario.h"
#include "stage/quit/content_fail_chain.h"
#include "ui/screens/annoy_manager.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

// Drives the festival mostly by calling its manager directly, as a won or lost stage would, then
// reads the result from the manager, its saved record and the screens. The record is shared state:
// tests write a step, XP or streak into it to reach a late situation without playing up to it. The
// streak counts clears already made, so the multiplier at stake belongs to the next clear: a count
// of 2 stands for x5 and 3 for x10. The second fixture plays a real stage instead, to cover
// losing, continuing and giving up.
constexpr std::string_view kTuesday = "2026-12-29T09:00:00Z";

class SmeltFestivalTest : public LobbyScenario {
protected:
    SmeltFestivalManager& Festival() { return Main::SmeltFestival(); }
    SmeltFestivalPrefs& Record() { return Festival().Record(); }
    /// The XP that each of these clears earned, one after another.
    std::vector<int> GainsOf(int clears) {
        std::vector<int> gains;
        for (int i = 0; i < clears; ++i) {
            // A clear can move XP out of CurrentXP by completing a step, so the difference of
            // CurrentXP alone would be too small or even negative. Adding back what the completed
            // steps cost gives a running total: going from 1 XP at step 0 to 0 XP at step 1, which
            // cost 2, is a gain of 1.
            const int before = Festival().CurrentXP() + Total(Festival().CurrentStep());
            Festival().OnStageClear();
            gains.push_back(Festival().CurrentXP() + Total(Festival().CurrentStep()) - before);
        }
        return gains;
    }
    /// The XP that the steps below this one required.
    int Total(int step) {
        int sum = 0;
        for (int i = 0; i < step; ++i)
            sum += Festival().GetRequiredXP(i);
        return sum;
    }
};

// The clear that unlocks the festival only makes it Ready and earns no XP. Opening the popup is
// what moves it on to Playing.
TEST_F(SmeltFestivalTest, ItOpensAtThirtyFiveAndStartsWithItsStepList) {
    StartInLobby(34, {.now = std::string(kTuesday)});
    EXPECT_EQ(Festival().State(), SmeltFestivalState::None);
    Set("PlayPrefs.Stage", 35);
    Festival().OnStageClear();
    EXPECT_EQ(Festival().State(), SmeltFestivalState::Ready);
    EXPECT_EQ(Festival().CurrentXP(), 0) << "it waits for its list";

    Main::UI().OpenPopup<UI_Popup_SmeltFestival>()->Set();
    Wait(1);
    EXPECT_TRUE(IsVisible("UI_Popup_SmeltFestival/Popup/UI_InfoPage"));
    EXPECT_EQ(Festival().State(), SmeltFestivalState::Playing);
    // A second Set on the open popup finds the state already Playing, yet must not swap the
    // introduction for another page.
    Main::UI().GetPopup<UI_Popup_SmeltFestival>()->Set();
    Wait(0.5);
    EXPECT_TRUE(IsVisible("UI_Popup_SmeltFestival/Popup/UI_InfoPage")) << "the introduction stays for that opening";
}

TEST_F(SmeltFestivalTest, TheStreakMultipliesAndEachClearCompletesOneStepAtMost) {
    StartInLobby(40, {.now = std::string(kTuesday)});
    Festival().Start();
    // The XP left after each clear is 1, 0, 2, 7, 22, 102 and 172, while the step goes 0, 1, 2, 3,
    // 4, 5 and 6. The last figure is 242 earned less the 70 that the six steps cost.
    EXPECT_THAT(GainsOf(7), testing::ElementsAre(1, 1, 5, 10, 25, 100, 100));
    // 242 XP against 2, 3, 5, 10, 20, 30: one step a clear from the second on, and the rest waits.
    EXPECT_EQ(Festival().CurrentStep(), 6);
    EXPECT_EQ(Festival().CurrentXP(), 172);
    // A fail clears the streak but takes no XP, and the next clear is worth 1 again.
    Festival().OnStageFail();
    EXPECT_EQ(Festival().StreakCount(), 0);
    EXPECT_THAT(GainsOf(1), testing::ElementsAre(1));

    // Puts the festival on its last step, 24. With five clears in the streak the next one is worth
    // 100, so 890 XP are there to complete it; what is left over is dropped and CurrentXP ends at
    // 0.
    Record().CurrentStep.SetValue(24);
    Record().CurrentXP.SetValue(790);
    Record().StreakCount.SetValue(5);
    Festival().OnStageClear();
    EXPECT_EQ(Festival().State(), SmeltFestivalState::Completed);
    EXPECT_EQ(Festival().CurrentStep(), 25);
    EXPECT_EQ(Festival().CurrentXP(), 0);
    Festival().OnStageClear();
    EXPECT_EQ(Festival().CurrentXP(), 0) << "a completed festival earns nothing";
}

// The chain runs its callback once the quit may go ahead, and the streak is broken by then. With a
// question open the callback has to wait, and a cancel means that it is not called.
TEST_F(SmeltFestivalTest, APreciousStreakIsAskedForAndACancelKeepsIt) {
    StartInLobby(40, {.now = std::string(kTuesday)});
    Festival().Start();
    Record().StreakCount.SetValue(1);
    bool isDone = false;
    ContentFailChain(ContentFailMode::Quit, [&] { isDone = true; }).Start();
    Wait(0.5);
    EXPECT_FALSE(IsOpen("UI_Popup_SmeltFestivalQuit")) << "x1 is not worth a question";
    EXPECT_TRUE(isDone);
    EXPECT_EQ(Festival().StreakCount(), 0);

    Record().StreakCount.SetValue(3);
    // The first chain set the flag, so it must be cleared for the later check to say anything
    // about the second chain.
    isDone = false;
    ContentFailChain(ContentFailMode::Quit, [&] { isDone = true; }).Start();
    WaitForScreen("UI_Popup_SmeltFestivalQuit");
    EXPECT_EQ(Text("Content/txtFailed"), "You will lose your x10 streak bonus!");
    // Over and over, the multiplier slides down to nothing and snaps back.
    std::vector<std::string> shown;
    // Samples the handle for about five seconds and keeps a text only when it differs from the one
    // before, so the list holds the order of changes and not fifty samples.
    for (int i = 0; i < 50; ++i, Wait(0.1)) {
        if (const std::string handle = Text("Content/Slider/Handle/txtHandle"); shown.empty() || shown.back() != handle)
            shown.push_back(handle);
    }
    EXPECT_THAT(shown, testing::IsSupersetOf({"x10", "x5", "x1"}));
    // The inner search finds the first x1 and the outer one looks for x10 from there on, which
    // proves that the slide began again. Without any x1 both searches end at the end of the list
    // and the check fails.
    EXPECT_NE(std::ranges::find(std::ranges::find(shown, "x1"), shown.end(), "x10"), shown.end());
    Tap("UI_Popup_SmeltFestivalQuit/Popup/btnClose");
    WaitForScreenToClose("UI_Popup_SmeltFestivalQuit");
    EXPECT_FALSE(isDone);
    EXPECT_EQ(Festival().StreakCount(), 3);
}

// The restart is not tied to the clock alone: GetRemainingTime is called after the period has
// turned, and the next clear then counts from a fresh streak.
TEST_F(SmeltFestivalTest, ANewPeriodRestartsTheFestivalOnceItsTimeIsAskedFor) {
    // Friday, a minute before the night festival takes over at 08:00.
    StartInLobby(40, {.now = "2027-01-01T07:59:00Z"});
    ASSERT_EQ(Festival().State(), SmeltFestivalState::Playing) << "its list has introduced it";
    // Leaves a streak of 1 in the old period. If the progress were carried over, the clear after
    // the change would make it 2.
    Festival().OnStageClear();
    Do("clock 60");
    EXPECT_EQ(Festival().GetRemainingTime(), "02d 23h") << "the night festival's days, not the schedule's fortnight";
    Festival().OnStageClear();
    EXPECT_EQ(Festival().StreakCount(), 1) << "progress started again before this clear";
    EXPECT_EQ(Record().ActiveConcept(), "SmeltNight");

    // The clock now stands before the start of the night festival. The streak goes from 1 to 2, so
    // a start time slightly ahead of the clock does not reset the progress.
    Do("clock -120");
    Festival().GetRemainingTime();
    Festival().OnStageClear();
    EXPECT_EQ(Festival().StreakCount(), 2) << "a clock put back is no new period";

    Record().SetLastStartTime(1'700'000'000'000); // milliseconds, from an older game
    // Here the stored start does cause a restart: the streak would be 3 if it had been kept, and
    // is 1.
    Festival().OnStageClear();
    EXPECT_EQ(Festival().StreakCount(), 1);
}

TEST_F(SmeltFestivalTest, TheNightFestivalWearsItsOwnBannerAndNameInTheListAndOnTheWidget) {
    StartInLobby(40, {.now = "2027-01-01T10:00:00Z"}); // a Friday
    Main::UI().OpenPopup<UI_Popup_SmeltFestival>()->Set();
    Wait(1);
    EXPECT_EQ(Text("UI_Popup_SmeltFestival/Popup/imgRibbon/txtTitle"), "Smelt Night");
    Node& popup = Main::UI().GetPopup<UI_Popup_SmeltFestival>()->GetNode();
    EXPECT_EQ(popup.Need<Image>("imgBanner").GetSprite()->name, "ConceptSprites/SmeltNight/SmeltFestival_Banner");
    const std::vector<UI_SmeltFestivalProgress*> widgets =
        UI_LobbyScene::Current()->GetNode().FindAll<UI_SmeltFestivalProgress>();
    // Calling front() on an empty vector is undefined, so an empty result has to end the test
    // here.
    ASSERT_FALSE(widgets.empty());
    widgets.front()->Set();
    EXPECT_EQ(widgets.front()->Icon()->GetSprite()->name, "ConceptSprites/SmeltNight/SmeltFestival_Icon");
}

// The tap on the store tab interrupts the replay while a reward is still to be shown. The claim
// must nevertheless finish, be saved and give the lobby's input back.
TEST_F(SmeltFestivalTest, ATabTapDuringTheLobbysReplayLeavesTheLobbyFree) {
    StartInLobby(40, {.now = std::string(kTuesday)});
    // The three clears earn 1 + 1 + 5 = 7 XP, which completes the steps of 2 and 3 and leaves 2.
    for (int i = 0; i < 3; ++i)
        Festival().OnStageClear(); // x1, x1, x5: the strip has x10 to show, and the first steps their rewards
    Main::Annoy().EnqueuePanelPriority<UI_Panel_SmeltFestival_RewardPage>(false);
    Main::Annoy().Annoy();
    WaitForScreen("UI_Panel_SmeltFestival_RewardPage");
    Wait(2.5); // the token has reached the widget, and the page's dim has gone
    Tap("btnTabStore");
    WaitForScreen("UI_Panel_RewardPage");
    Tap("UI_Panel_RewardPage/Background");
    WaitForScreenToClose("UI_Panel_SmeltFestival_RewardPage");
    EXPECT_FALSE(Record().PendingRewardAnim());
    EXPECT_FALSE(Festival().HasUnclaimedRewards());
    // The comparisons below read the files, so pending writes must have landed first.
    Prefs::WaitForWrites();
    EXPECT_EQ(OnDisk<CurrencyPrefs>()->Currency.Value(), Prefs::Get<CurrencyPrefs>().Currency.Value());
    EXPECT_EQ(OnDisk<SmeltFestivalPrefs>()->RewardReceivedFlags(), Record().RewardReceivedFlags())
        << "the claim's save holds the goods and the steps crossed off together";
    // The displayed streak has to catch up with the real one even though the replay was cut short.
    EXPECT_EQ(Record().StreakCount.DisplayValue(), 3);
    // Going back and starting a stage shows that no leftover of the replay still swallows taps.
    Tap("btnTabHome");
    Wait(0.5);
    Tap("btnGameStart");
    WaitForScene("GameScene");
}

TEST_F(SmeltFestivalTest, AWidgetHiddenMidAnimationStillCallsBack) {
    StartInLobby(40, {.now = std::string(kTuesday)});
    Festival().Start();
    Festival().OnStageClear();
    UI_SmeltFestivalProgress* widget = Main::UI().CreateComponent<UI_SmeltFestivalProgress>();
    int callbacks = 0;
    // Both animations run at once, each with a callback of its own, and both callbacks add to the
    // same counter.
    widget->PlayMultiplierTransition(1, 5, [&] { ++callbacks; });
    widget->AnimateSliderFrom(0, 0.8f, [&] { ++callbacks; });
    Wait(0.2);
    // No wait stands between hiding the widget and the check, so a callback still outstanding must
    // run inside this call.
    widget->SetShown(false);
    EXPECT_EQ(callbacks, 2) << "nothing may wait for ever on a hidden widget";
    Main::UI().Destroy(widget);
}

/// A stage of its own, lost on time at a x10 streak: two boxes, each a drag away from its cat.
class SmeltFestivalLossTest : public BoosterScenario {
protected:
    SmeltFestivalPrefs& Record() { return Main::SmeltFestival().Record(); }
    // Brings the stage to its failed panel with the given streak. The festival is started before
    // the streak is written, and stage 40 is past the unlock at 35. The wait of 11 seconds
    // outlasts the limit of 10.
    void LoseAtStreak(int streak) {
        StageData stage = Draw({"R.r", "B.b"});
        stage.TimeLimit = 10;
        PlayWith(std::move(stage), ItemType::Clock, 0, {0, 1});
        Set("PlayPrefs.Stage", 40);
        Prefs::Get<GuidePrefs>().SetGuide(Def::GUIDE_NAME_SMELTFESTIVAL, true);
        Main::SmeltFestival().Start();
        Record().StreakCount.SetValue(streak);
        // Reading the calls also uses them up, so this discards what the setup sent and
        // FestivalEvents reports only what follows.
        Calls("cloudanalytics");
        Wait(11);
        WaitForScreen("UI_Panel_StageFailed");
        Wait(0.5);
    }
    // Each use returns the festival's events since the calls were last read, in the order sent.
    // Calls without a name count as an empty one and are filtered out.
    std::vector<std::string> FestivalEvents() {
        std::vector<std::string> names;
        for (const Json& call : Calls("cloudanalytics")) {
            if (const std::string name = call["args"].value("name", ""); name.starts_with("bpw_smeltfestival"))
                names.push_back(name);
        }
        return names;
    }
};

TEST_F(SmeltFestivalLossTest, AContinueBoughtWithCoinsKeepsTheStreakThroughTheWin) {
    LoseAtStreak(3);
    Set("CurrencyPrefs.Currency", 900);
    Tap("btnContinue");
    WaitForScreenToClose("UI_Panel_StageFailed");
    EXPECT_EQ(Main::SmeltFestival().StreakCount(), 3);
    Drag({{0, 0}, {2, 0}});
    Drag({{0, 1}, {2, 1}});
    WaitForScreen("UI_Panel_StageCompleted");
    EXPECT_EQ(Main::SmeltFestival().StreakCount(), 4) << "the won stage adds to the streak that was kept";
    EXPECT_EQ(Main::SmeltFestival().CurrentStep(), 1);
    // The 8 XP left would also pay for the second step, which costs 3, but one clear completes one
    // step at most.
    EXPECT_EQ(Main::SmeltFestival().CurrentXP(), 10 - 2) << "x10 for the clear, less the first step's 2";
    // The exact list also shows that no streak break was reported.
    EXPECT_THAT(FestivalEvents(),
                testing::ElementsAre("bpw_smeltfestival_continue_purchase", "bpw_smeltfestival_step_reached"));
}

// The same close button serves twice: the first tap brings up the question inside the failed
// panel, and the second confirms the loss.
TEST_F(SmeltFestivalLossTest, GivingUpAtXFiveOrMoreAsksFirstAndThenBreaksTheStreak) {
    LoseAtStreak(2);
    Tap("UI_Panel_StageFailed/Panel/btnClose");
    WaitForWidget("SmeltFestivalContent/txtFailed");
    EXPECT_EQ(Text("SmeltFestivalContent/txtFailed"), "You will lose your x5 streak bonus!");
    EXPECT_EQ(Main::SmeltFestival().StreakCount(), 2) << "nothing is lost by the question";
    Tap("UI_Panel_StageFailed/Panel/btnClose");
    WaitUntil("the streak to break", [] { return Main::SmeltFestival().StreakCount() == 0; });
    EXPECT_THAT(FestivalEvents(), testing::ElementsAre("bpw_smeltfestival_streak_break"));
}

} // namespace
} // namespace wf
