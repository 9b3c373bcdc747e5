// Lives, their refill, and the infinite-time ticket, where they meet the clock and the player's quick fingers.
#include "scenarios/stage/booster_scenario.h"

#include "core/def.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "core/time/time_manager.h"
#include "core/time/time_utilities.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/guide_prefs.h"
#include "stage/hud/ui_game_scene.h"
#include "stage/lives/lives_manager.h"
#include "stage/stage_art.h"
#include "ui/ui_art.h"
#include "ui/ui_links.h"

namespace wf {
namespace {

// Moves the game's clock by hours with the "clock" command and checks what lives, unlimited time
// and tickets make of it. Starting values go in through DriverOptions before the start or through
// Set during the stage, and results are read back from the stored currencies, LivesManager and
// StageState. UnlimitedMinutesLeft rounds a started minute up, because some seconds pass between a
// purchase and its check: 49 min 57 s counts as 50.
class LivesAndTicket : public BoosterScenario {
protected:
    static int UnlimitedMinutesLeft() {
        const PelluTime left = Main::Lives().UnlimitedRemainTime();
        return left.Min + (left.Sec > 0 ? 1 : 0);
    }
};

TEST_F(LivesAndTicket, UnlimitedLivesAddedAfterTheLastRanOutStartFromNow) {
    StartAtStage(20);
    LivesManager& lives = Main::Lives();
    lives.AddUnlimitedTime(30);
    // Ten of the thirty minutes pass, so twenty are left when the next thirty are added, and the
    // sum is 50.
    Do("clock 600");
    lives.AddUnlimitedTime(30);
    EXPECT_EQ(UnlimitedMinutesLeft(), 50) << "added to an end still to come";
    // Two hours go well beyond the 50 minutes left, so the stored end now lies in the past.
    Do("clock 7200");
    lives.AddUnlimitedTime(30);
    EXPECT_EQ(UnlimitedMinutesLeft(), 30) << "from now, not from the end that has passed";
}

TEST_F(LivesAndTicket, ALifeComesBackEveryHalfHourAndThePartOfAHalfHourThatHasRunCountsTowardsTheNext) {
    DriverOptions options;
    options.sets.push_back("CurrencyPrefs.Lives=2");
    StartAtStage(20, options);
    LivesManager& lives = Main::Lives();
    const auto secondsToNext = [&] { return lives.RemainTime().Min * 60 + lives.RemainTime().Sec; };
    // 3900 s are two half hours and 300 s more. Two lives come back, 2 to 4, and the 300 s leave
    // 1500 s, or 25 minutes, to the next. The check allows ten seconds for the time that the test
    // itself takes.
    Do("clock 3900");
    lives.Update();
    EXPECT_EQ(lives.Current(), 4);
    EXPECT_NEAR(secondsToNext(), 25 * 60, 10);
    // Exactly the rest of the running half hour, which brings the fifth and last life.
    Do("clock 1500");
    lives.Update();
    EXPECT_EQ(lives.Current(), 5);
    EXPECT_EQ(secondsToNext(), 0);
    EXPECT_EQ(Prefs::Get<CurrencyPrefs>().LivesUseTime(), TimeUtilities::TimeMin) << "no half hour runs while full";
}

TEST_F(LivesAndTicket, ARefillChargesNothingForLivesThatCameBackMeanwhile) {
    DriverOptions options;
    options.sets.push_back("CurrencyPrefs.Lives=4");
    StartAtStage(20, options);
    // Enough coins for a refill, so an unchanged sum means that nothing was charged and not that
    // nothing could be paid.
    Set("CurrencyPrefs.Currency", 5000);
    Do("open UI_Popup_LivesRefill");
    WaitForScreen("UI_Popup_LivesRefill");
    // One life is missing and two half hours pass while the popup is open, so the lives are full
    // before the button is tapped. They must stop at five.
    Do("clock 3600");
    Tap("btnRefill");
    WaitForScreenToClose("UI_Popup_LivesRefill");
    EXPECT_EQ(Get("CurrencyPrefs.Currency"), 5000);
    EXPECT_EQ(Get("CurrencyPrefs.Lives"), 5);
}

TEST_F(LivesAndTicket, TheRefillSaysWhatItsCountersTimeStandsForEvenWhenALifeComesBackWhileItIsOpen) {
    DriverOptions options;
    options.sets.push_back("CurrencyPrefs.Lives=4");
    StartAtStage(20, options);
    const LocalizationManager& locale = Main::Locale();
    Do("open UI_Popup_LivesRefill");
    WaitForScreen("UI_Popup_LivesRefill");
    EXPECT_EQ(Text("txtNext"), locale.Get(StageArt::kNextLifeIn));

    Do("clock 1800");
    // The popup has to notice the new life by itself: nothing is tapped between the clock's jump
    // and the check of its texts.
    Wait(1.5);
    EXPECT_EQ(Text("txtTimer"), locale.Get(UiArt::kLivesFull));
    EXPECT_EQ(Text("txtNext"), locale.Get(StageArt::kLivesAreFull));

    Main::Lives().AddUnlimitedTime(65);
    Do("open UI_Popup_LivesRefill");
    Wait(0.5);
    EXPECT_EQ(Text("txtNext"), locale.Get(StageArt::kUnlimitedLivesFor));
}

TEST_F(LivesAndTicket, UnlimitedLivesBoughtFromTheRefillCloseIt) {
    DriverOptions options;
    // With no life left the refill opens unasked, so the test waits for it without opening it.
    options.sets.push_back("CurrencyPrefs.Lives=0");
    StartAtStage(20, options);
    Do("service store ok");
    WaitForScreen("UI_Popup_LivesRefill");
    Wait(1); // for the store's prices
    Tap("btnSmallBundle");
    WaitForScreenToClose("UI_Popup_LivesRefill");
    Wait(2);
    EXPECT_EQ(UnlimitedMinutesLeft(), 60);
}

TEST_F(LivesAndTicket, ATicketBoughtInAFreezeLeavesTheFreezeToEndByItself) {
    PlayWith(Draw({"R.r", "B.b"}), ItemType::Clock, 1, {0, 0});
    Set("CurrencyPrefs.InfiniteTimeTicket", 2);
    Use(ItemType::Clock, {});
    ASSERT_TRUE(StageState::IsFrozen);
    Tap("btnInfiniteTimeTicket");
    WaitForScreen("UI_Popup_UseInfiniteTimeTicket");
    Tap("btnClose");
    WaitForScreenToClose("UI_Popup_UseInfiniteTimeTicket");
    EXPECT_TRUE(StageState::IsFrozen) << "the clock's freeze goes on";
    // The first use spent the only clock. Another is given so that the second use has something to
    // spend, and a count still at 1 shows that it was refused.
    Set("CurrencyPrefs.Clock", 1);
    Use(ItemType::Clock, {});
    EXPECT_EQ(CountOf(ItemType::Clock), 1) << "and no second clock is spent on it";
}

TEST_F(LivesAndTicket, ADoubleTapSpendsOneTicket) {
    PlayWith(Draw({"R.r", "B.b"}), ItemType::Clock, 0, {0, 0});
    Set("CurrencyPrefs.InfiniteTimeTicket", 2);
    Tap("btnInfiniteTimeTicket");
    WaitForScreen("UI_Popup_UseInfiniteTimeTicket");
    Tap("btnUse");
    // The second tap comes before the popup is waited away. Of two tickets one must remain, where
    // a tap counted twice would leave none.
    Game().Tap("btnUse");
    WaitForScreenToClose("UI_Popup_UseInfiniteTimeTicket");
    EXPECT_EQ(Get("CurrencyPrefs.InfiniteTimeTicket"), 1);
    EXPECT_TRUE(Main::Time()[TimerKey::GameTime]->IsUnlimited);
}

TEST_F(LivesAndTicket, TicketsBoughtFromTheStageCloseTheShopAndTheClockRunsAgain) {
    PlayWith(Draw({"R.r", "B.b"}), ItemType::Clock, 0, {0, 0});
    Do("service store ok");
    Prefs::Get<GuidePrefs>().SetGuide(Def::GUIDE_NAME_INFINITETIMETICKET, true); // past the first visit's gift
    Tap("btnInfiniteTimeTicket");
    WaitForScreen("UI_Popup_PurchaseInfiniteTimeTicket");
    EXPECT_TRUE(StageState::IsFrozen);
    Tap("btnPurchase");
    WaitForScreenToClose("UI_Popup_PurchaseInfiniteTimeTicket");
    Wait(2);
    EXPECT_GE(Get("CurrencyPrefs.InfiniteTimeTicket").get<int>(), 2);
    EXPECT_FALSE(StageState::IsFrozen);
}

TEST_F(LivesAndTicket, AddedSecondsShowOnceHoweverOftenTheTopBarCameBack) {
    PlayWith(Draw({"R.r", "B.b"}), ItemType::Balloon, 1, {0, 0});
    // Each pair of taps takes the balloon up and puts it down again, which sends the top bar away
    // and brings it back three times.
    for (int i = 0; i < 3; ++i) {
        Tap("ItemButton-Balloon");
        Tap("ItemButton-Balloon");
    }
    CountSounds("ExtraTime");
    // The event is raised once. If every return of the bar had added a listener without removing
    // the one before, this one call would be heard several times.
    UiLinks::OnShowTimeIncrease(5);
    Wait(0.2);
    EXPECT_EQ(CountSounds("ExtraTime"), 1);
}

} // namespace
} // namespace wf
