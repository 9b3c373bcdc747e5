// The lucky pass: its season on the clock that runs 8 hours behind UTC, keys and levels, the bonus bank, its theme
// fetched by key, claims, the ticket, and the season's end.
#include "collection/lucky_pass/lucky_pass_manager.h"
#include "core/main.h"
#include "core/stage/stage_data.h"
#include "core/stage/stage_state.h"
#include "monetize/iap/iap.h"
#include "platform/delivery/asset_delivery.h"
#include "platform/services/services.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/lucky_pass_prefs.h"
#include "scenarios/lobby/lobby_scenario.h"
#include "stage/lives/lives_manager.h"

#include <fmt/format.h>

#include <cmath>

namespace wf {
namespace {

// Plays the lucky pass both through the lobby's screens and straight through its manager and saved
// record. A test starts in the lobby at a given stage and often a given moment, then moves the
// wall clock or sets record fields. It acts by Clear, by taps or by a return of the focus, and
// reads back the record, the coins or the open screens. The manager and the record are the running
// game's own, so a field set here is what the panel works from next.
class LuckyPassScenario : public LobbyScenario {
protected:
    static LuckyPassManager& Pass() { return Main::Lucky(); }
    static LuckyPassPrefs& Record() { return Prefs::Get<LuckyPassPrefs>(); }
    /// In the lobby past the pass's stage, with its guide seen and its offer made.
    void StartWithPass(int stage = 30, DriverOptions options = {}) {
        // These go in after the caller's own sets. LuckyPass has to be seen for keys to count, and
        // PiggyBank has to be seen or the bank's first popup would be due in the lobby.
        options.sets.push_back(R"(GuidePrefs.Guide={"LuckyPass": true, "PiggyBank": true})");
        // Without this the first tap on the pass's icon brings up the purchase popup, which is
        // what the ticket test wants and the others do not.
        options.sets.push_back("LuckyPassPrefs.ShownPurchasePopup=true");
        StartInLobby(stage, std::move(options));
    }
    /// A cleared stage of that difficulty, as the endless league's arena reports one.
    static void Clear(Difficulty difficulty) {
        // The flag is static and outlives the call, so it is put back to false below; the lobby's
        // later steps would otherwise run as if in the endless mode.
        StageState::IsEndlessMode = true;
        StageState::CurrentStage = std::make_shared<StageData>();
        StageState::CurrentStage->Difficulty = difficulty;
        Pass().ValidateLuckyPassProcess(*StageState::CurrentStage);
        StageState::IsEndlessMode = false;
    }
    /// Moves the wall clock on by that many seconds, and one more.
    void ClockTo(double seconds) { Do(fmt::format("clock {}", static_cast<int64_t>(std::ceil(seconds)) + 1)); }
    static int Level() { return Record().Level.Value(); }
    static int Progress() { return Record().Progress.Value(); }
};

TEST_F(LuckyPassScenario, TheSeasonTurnsOnThe1stAt8UtcForwardsAndBack) {
    // On the season's clock this is February 28, 23:50, ten minutes before March.
    StartWithPass(30, {.now = "2026-03-01T07:50:00Z"});
    EXPECT_EQ(Pass().LuckyPassType(), LuckyPassType::ValentinePass);
    EXPECT_EQ(LuckyPassManager::GetRemainTimerText(), "00d 01h") << "minutes left count as an hour";
    // The step lands just past 08:00 UTC, so March has a second or so less than 31 days to run.
    // Full hours are rounded down, which gives 30d 23h; only the last hour of a season is rounded
    // up.
    ClockTo(LuckyPassManager::GetSecondsUntilNextMonth());
    EXPECT_EQ(Pass().LuckyPassType(), LuckyPassType::SaintPatrickPass);
    EXPECT_EQ(LuckyPassManager::GetRemainTimerText(), "30d 23h");
    // A minute back is 07:59 UTC on March 1, which is February again: the theme is taken from the
    // clock and not from the last season seen.
    Do("clock -60");
    EXPECT_EQ(Pass().LuckyPassType(), LuckyPassType::ValentinePass);
    Wait(1);
    EXPECT_TRUE(Pass().IsResourceLoaded()) << "the theme follows the month at once";

    // Different months can share a theme: 6 and 9 both give MotherPass, as does May in the
    // fallback test below.
    const std::pair<int, LuckyPassType> months[] = {{1, LuckyPassType::ChristmasPass},
                                                    {6, LuckyPassType::MotherPass},
                                                    {9, LuckyPassType::MotherPass},
                                                    {10, LuckyPassType::HalloweenPass},
                                                    {12, LuckyPassType::MaplePass}};
    for (const auto& [month, type] : months)
        EXPECT_EQ(LuckyPassManager::GetPassTypeByMonth(month), type) << month;

    // The second generation begins exactly on this moment, May 1 at 08:00 UTC; one tick earlier is
    // still V1. The test's own clock stands before it, so the panel's name below is the legacy
    // one.
    const DateTime secondGeneration = DateTime::FromDate(2026, 5, 1, 8);
    EXPECT_EQ(LuckyPassSeasonSchedule::GetVersionAt(secondGeneration), LuckyPassUIVersion::V2);
    EXPECT_EQ(LuckyPassSeasonSchedule::GetVersionAt(secondGeneration - TimeSpan{1}), LuckyPassUIVersion::V1);
    EXPECT_EQ(LuckyPassManager::PanelPrefabName(), "UI_Panel_LuckyPass_Legacy");
}

// A clock set back over the month's start takes the record to no new season, and so keeps a bought premium.
TEST_F(LuckyPassScenario, OnlyALaterMonthEndsTheSeason) {
    StartWithPass(30, {.now = "2026-03-02T09:00:00Z"});
    // The record is stamped with the present month first, because a stored time of 0 counts as an
    // earlier month, as the last check shows, and the season would end at once.
    Record().SetLastMonthTime(DateTime::UtcNow().ToBinary());
    EXPECT_FALSE(Pass().ValidateResetMonth());
    Do("clock -2592000"); // into January
    EXPECT_FALSE(Pass().ValidateResetMonth());
    // The 30 days come back, so the clock is on March 2 again and the next step is measured from
    // there.
    Do("clock 2592000");
    ClockTo(LuckyPassManager::GetSecondsUntilNextMonth() - 3600); // April 1, 07:00: still March on the season's clock
    EXPECT_FALSE(Pass().ValidateResetMonth());
    // One more hour crosses 08:00 UTC, where April starts on the season's clock.
    Do("clock 3600");
    EXPECT_TRUE(Pass().ValidateResetMonth());
    EXPECT_TRUE(LuckyPassManager::IsNewMonthStarted(0));
}

TEST_F(LuckyPassScenario, KeysCountPastStage20OnceTheGuideIsSeenAndCompleteLevelsInARow) {
    StartWithPass(20);
    Clear(Difficulty::Hard);
    EXPECT_EQ(Progress(), 0) << "the clear of stage 19";
    // The saved stage is the one to be played next, so 21 makes this the clear of stage 20, the
    // first that counts. What holds the keys back now is the guide alone.
    Set("PlayPrefs.Stage", 21);
    Set("GuidePrefs.Guide", {{"LuckyPass", false}});
    Clear(Difficulty::Hard);
    EXPECT_EQ(Progress(), 0) << "before the guide";

    Set("GuidePrefs.Guide", {{"LuckyPass", true}});
    Clear(Difficulty::Hard);
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Progress(), 0);
    Record().Level.SetValue(3);
    // A super hard clear brings 5 keys, and the 1 already held makes 6. They fill the 3 of level 3
    // and the 3 of level 4, so a single clear raises two levels and leaves 0.
    Record().Progress.SetValue(1);
    Clear(Difficulty::SuperHard); // 6 keys against 3 and 3
    EXPECT_EQ(Level(), 5);
    EXPECT_EQ(Progress(), 0);
    Clear(Difficulty::Normal);
    EXPECT_EQ(Progress(), 1);
}

TEST_F(LuckyPassScenario, PastTheLastLevelKeysBankCoinsUpToTheTopOfTheBank) {
    StartWithPass();
    Record().Level.SetValue(30);
    // The 5 keys of the clear make 9 into 14 points: ten of them turn into 100 coins in the bank
    // and 4 stay. The same 5 keys also go into Progress.
    Record().SetBonusPoint(9);
    Clear(Difficulty::SuperHard);
    EXPECT_EQ(Record().BonusPoint(), 4);
    EXPECT_EQ(Record().BonusStoredPoint(), 100);
    EXPECT_EQ(Progress(), 5) << "short of the last level's ten";

    // The single key of a normal clear completes ten points again, and 65500 + 100 would be 65600;
    // the bank stops at 65535 and the rest is lost.
    Record().SetBonusStoredPoint(65500);
    Record().SetBonusPoint(9);
    Clear(Difficulty::Normal);
    EXPECT_EQ(Record().BonusStoredPoint(), 65535);
}

// A theme that cannot be fetched leaves nothing held, and a return to the game fetches it.
TEST_F(LuckyPassScenario, AThemeThatCannotBeFetchedIsTriedAgainWhenThePlayerComesBack) {
    StartWithPass(30, {.services = {"assets=fail"}});
    // Long enough for the month's theme to use up its tries, which span 15 seconds, and for the
    // plain pass to be tried after it.
    Wait(40);
    EXPECT_FALSE(Pass().IsResourceLoaded());
    EXPECT_EQ(Services::Get<AssetDelivery>().HeldCount(), 0);
    TakeProblems();
    Do("service assets ok");
    // Losing and regaining the focus is the player's return to the game. With no theme loaded it
    // starts the fetch over, beginning with the month's own.
    Do("focus off");
    Do("focus on");
    Wait(1);
    EXPECT_TRUE(Pass().IsResourceLoaded());
    EXPECT_EQ(Pass().LuckyPassType(), LuckyPassType::SaintPatrickPass) << "the month's own theme, not the fallback";
}

// The month's theme that cannot be fetched gives way to the plain pass's, which then stays until the month changes.
TEST_F(LuckyPassScenario, AMonthsThemeThatCannotBeFetchedFallsBackToThePlainPassUntilTheNextMonth) {
    StartWithPass(30, {.now = "2026-03-31T09:00:00Z"});
    // March's theme has to be in before the service fails, so that what fails later is April's
    // fetch and nothing else.
    ASSERT_TRUE(Pass().IsResourceLoaded());
    Do("service assets fail");
    ClockTo(LuckyPassManager::GetSecondsUntilNextMonth());
    EXPECT_EQ(Pass().LuckyPassType(), LuckyPassType::AprilFoolsPass) << "the new month lets the old theme go";
    // Five tries of the month's own theme, 1, 2, 4 and 8 seconds apart; the plain pass's first try fails as well.
    Wait(15.5);
    EXPECT_FALSE(Pass().IsResourceLoaded());
    // April's tries fell at about 0, 1, 3, 7 and 15 seconds, so at 15.5 only the plain pass is
    // still being tried. Its next try finds the service working, and April's theme is not asked
    // for again.
    Do("service assets ok");
    Wait(3);
    TakeProblems();
    EXPECT_TRUE(Pass().IsResourceLoaded());
    EXPECT_EQ(Pass().LuckyPassType(), LuckyPassType::LuckyPass);
    // The same return that fetched the month's theme in the test above changes nothing here,
    // because a theme is already loaded.
    Do("focus off");
    Do("focus on");
    Wait(1);
    EXPECT_EQ(Pass().LuckyPassType(), LuckyPassType::LuckyPass) << "the fallback holds for the month";
    EXPECT_TRUE(Pass().IsResourceLoaded());

    ClockTo(LuckyPassManager::GetSecondsUntilNextMonth());
    EXPECT_EQ(Pass().LuckyPassType(), LuckyPassType::MotherPass);
    Wait(1);
    EXPECT_TRUE(Pass().IsResourceLoaded());
}

TEST_F(LuckyPassScenario, AClaimPaysOnceAndThePremiumWaitsForTheTicket) {
    // Level 1 means that the first row, numbered 0, is complete and can be claimed.
    StartWithPass(30, {.sets = {"LuckyPassPrefs.Level=1"}});
    Tap("UI_LuckyPassIcon");
    WaitForScreen("UI_Panel_LuckyPass_Legacy");
    const int coins = Coins();
    Tap("Level0/UI_LuckyPassItemFree");
    // The second tap must pay nothing: the coins rise by 50 and not by 100.
    Tap("Level0/UI_LuckyPassItemFree");
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_TRUE(Record().IsNormalRewardReceived(0));

    Tap("Level0/UI_LuckyPassItemPremium");
    EXPECT_FALSE(Record().IsPremiumRewardReceived(0)) << "locked without the ticket";
    WaitForScreen("UI_Popup_LuckyPassPurchase"); // the first level's premium offers the ticket too
    Tap("UI_Popup_LuckyPassPurchase/Popup/btnClose");
    WaitForScreenToClose("UI_Popup_LuckyPassPurchase");
    // The ticket is set in the record, with no store involved; the sale itself has its own test
    // below.
    Record().IsPurchased.SetValue(true);
    Tap("Level0/UI_LuckyPassItemPremium");
    EXPECT_TRUE(Record().IsPremiumRewardReceived(0));
    // With the ticket held and the first premium claimed, the most lives is 8 and the player's
    // lives stand at it.
    EXPECT_EQ(Main::Lives().Max(), 8);
    EXPECT_EQ(Get("CurrencyPrefs.Lives"), 8);
}

// From level 0 there is no row before the first: the replay starts with the first level's bar.
TEST_F(LuckyPassScenario, ThePanelPlaysTheLevelsGainedSinceItWasLastSeenFromTheFirst) {
    StartWithPass();
    // SetValue moves the real value and leaves DisplayValue behind. That gap is what the panel
    // plays when it opens, and at the end both are equal.
    Record().Level.SetValue(3);
    Record().Progress.SetValue(2);
    Tap("UI_LuckyPassIcon");
    Wait(0.6);
    EXPECT_NE(Text("txtCatBox"), "3") << "still on its way";
    Wait(3);
    EXPECT_EQ(Text("txtCatBox"), "3");
    EXPECT_EQ(Text("txtSlider"), "2/3");
    EXPECT_EQ(Record().Level.DisplayValue(), 3);
    EXPECT_EQ(Record().Progress.DisplayValue(), 2);
}

TEST_F(LuckyPassScenario, TheTicketSoldOnItsPopupOpensThePremiumTrack) {
    // Started without StartWithPass, since the purchase popup must not be marked as shown: here
    // the icon itself has to bring it up.
    StartInLobby(30,
                 {.sets = {R"(GuidePrefs.Guide={"LuckyPass": true, "PiggyBank": true})"}, .services = {"store=ok"}});
    // The purchase needs the store's products, and the store becomes ready some time after the
    // lobby opens.
    WaitUntil("the store", IAP::IsInitialized);
    Tap("UI_LuckyPassIcon");
    WaitForScreen("UI_Popup_LuckyPassPurchase");
    Tap("UI_LuckyPass_Purchase");
    Wait(2);
    EXPECT_TRUE(Record().IsPurchased.Value());
    EXPECT_FALSE(IsOpen("UI_Popup_LuckyPassPurchase"));
    CloseAllBut("UI_Panel_LuckyPass_Legacy");
    EXPECT_FALSE(IsVisible("btnActivate"));
}

TEST_F(LuckyPassScenario, TheSeasonsEndHandsOverWhatWasLeftAndTheBankOnceThenStartsAfresh) {
    StartWithPass(30, {.sets = {"LuckyPassPrefs.Level=3", "LuckyPassPrefs.IsPurchased=true",
                                "LuckyPassPrefs.BonusStoredPoint=3000"}});
    // Row 1 has its free reward taken and its premium one not, so only the latter may be handed
    // over.
    Record().SetRewardReceived(1, true, false);
    Record().GetRewardInfo(2);
    Do("clock 2678400"); // into April
    int left = 0;
    // The expected coins are summed from the manager's own list, and before the icon is tapped,
    // because the claim empties the record the list is built from. Rewards other than currency are
    // passed over.
    for (const CollectorItem& item : Pass().GetUnclaimedRewards(*Pass().LuckyPassDataTable()))
        left += item.Type == CollectorItemType::Currency ? item.Amount : 0;
    EXPECT_GT(left, 0);
    const int coins = Coins();

    Tap("UI_LuckyPassIcon");
    WaitForScreen("UI_Popup_LuckyPassReveal");
    Tap("UI_LuckyPass_ClaimButton");
    // A second tap right behind the first. The sum below holds only if the rewards and the bank's
    // 3000 are paid once.
    Game().Tap("UI_LuckyPass_ClaimButton");
    Wait(2);
    EXPECT_EQ(Coins(), coins + left + 3000);
    EXPECT_EQ(Level(), 0);
    EXPECT_FALSE(Record().IsPurchased.Value());
    EXPECT_EQ(Record().BonusStoredPoint(), 0);
    // The claim has stamped the new month, so the season does not end a second time.
    EXPECT_FALSE(Pass().ValidateResetMonth());
    EXPECT_EQ(Pass().LuckyPassType(), LuckyPassType::AprilFoolsPass);
    EXPECT_TRUE(IsOpen("UI_Panel_LuckyPass_Legacy"));
}

} // namespace
} // namespace wf
