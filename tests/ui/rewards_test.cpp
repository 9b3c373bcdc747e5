/*
 * Sends rewards flying from the middle of the screen to the counters and checks both ends of the
 * way. The saved amount of a booster changes as soon as it is granted, while the amount on display
 * waits for the icon to land, so tests look, wait out the flight and look again. The reward page
 * and the gift box, which show rewards to the player, are driven by taps and presses.
 */
#include "core/stage/stage_state.h"
#include "core/time/time_manager.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "ui/rewards/item_collector.h"
#include "ui/rewards/item_display.h"
#include "ui/rewards/item_util.h"
#include "ui/rewards/ui_collector_item.h"
#include "ui/rewards/ui_panel_reward_page.h"
#include "ui/ui_test.h"
#include "ui/widgets/ui_lives_info.h"

namespace wf {
namespace {

using enum CollectorItemType;

constexpr Vec2 kMiddle{540, 960};
// Long enough for an icon to land: the booster test still sees the old count after 0.9 seconds and
// the new one after 1.2.
constexpr double kFlightSeconds = 1.2;

/// The kinds of reward whose icons landed, each once.
std::set<CollectorItemType> Landings(std::initializer_list<CollectorItemType> types,
                                     const std::function<void(double)>& wait) {
    std::set<CollectorItemType> landed;
    Scope listener;
    ItemDisplay::OnItemReceived.Add(&listener, [&](CollectorItemType type, int) { landed.insert(type); });
    for (const CollectorItemType type : types)
        ItemCollector::Collect({type, 1, ProfileGroup::TigerPack}, kMiddle);
    // The caller passes in its fixture's Wait(), which a free function cannot reach.
    wait(kFlightSeconds);
    return landed;
}

TEST_F(UiTest, OnTheBoardTheClockAndTheCoinsReceive) {
    const auto kinds = {Currency, ExtraTime};
    EXPECT_EQ(Landings(kinds, [this](double seconds) { Wait(seconds); }), std::set<CollectorItemType>(kinds));
}

class LobbyRewards : public Scenario {};

TEST_F(LobbyRewards, EveryKindThatTheLobbyCountsHasACounterThere) {
    StartAtStage(30);
    WaitForScene("LobbyScene");
    const auto kinds = {Currency, Lives,  UnlimitedLives,     MaxLives,     Clock,         Balloon,
                        Churu,    Rocket, InfiniteTimeTicket, MetaCurrency, ProfileAvatar, ProfileFrame};
    EXPECT_EQ(Landings(kinds, [this](double seconds) { Wait(seconds); }), std::set<CollectorItemType>(kinds));
}

TEST_F(UiTest, IconsGoToTheCounterShownLastAndBackToTheOneBelowWhenItCloses) {
    Node& below = Templates::Instantiate("Counters")->Need("Counter");
    Node& above = Templates::Instantiate("Counters")->Need("Counter");
    above.SetPosition({-300, -600});
    // The counter set up last receives first. Once it is switched off, the second round expects
    // the icons at the one below, and in each round the other counter must stay at its normal
    // size.
    for (Node* const receiver : {&above, &below}) {
        ItemCollector::Collect({Clock, 1}, kMiddle);
        Wait(0.08);
        ItemCollector::Collect({Clock, 1}, kMiddle); // Lands during the pulse, which it does not prolong.
        WaitUntil("a pulse", [receiver] { return receiver->Scale().x > 1; });
        EXPECT_EQ((receiver == &above ? below : above).Scale(), Vec2(1));
        Wait(0.22);
        EXPECT_EQ(receiver->Scale(), Vec2(1));
        above.SetActive(false);
    }
}

TEST_F(UiTest, ARewardIsSavedAtOnceAndABoosterShowsOnLanding) {
    Templates::Instantiate("Counters");
    CurrencyPrefs& wallet = Prefs::Get<CurrencyPrefs>();
    ItemUtil::SaveWithItemsData({Clock, 3}, kMiddle);
    ItemUtil::SaveWithItemsData({Currency, 50}, kMiddle);
    // A negative amount is ignored: the wallet starts at 400, so the 450 below is the 50 alone.
    ItemUtil::SaveWithItemsData({Currency, -5}, kMiddle);
    EXPECT_EQ(wallet.Clock.Value(), 3);
    EXPECT_EQ(wallet.Currency.DisplayValue(), 450);
    Wait(0.9);
    EXPECT_EQ(wallet.Clock.DisplayValue(), 0);
    Wait(0.3);
    EXPECT_EQ(wallet.Clock.DisplayValue(), 3);
}

TEST_F(UiTest, LivesShowAtOnceAndABonusGrantsThreeWhateverItSays) {
    Templates::Load(R"(<T><Canvas name="Lives" order="300"><Use template="UI_LivesInfo"/></Canvas></T>)", "lives.xml");
    Templates::Instantiate("Lives")->Need<UI_LivesInfo>().Set();
    Set("CurrencyPrefs.Lives", 1);
    // The amount of 10 is not used: 1 + 3 = 4. The wait below is far shorter than a flight, so the
    // count must change without a landing.
    ItemUtil::SaveWithItemsData({MaxLives, 10}, kMiddle);
    Wait(0.05);
    EXPECT_EQ(Get("CurrencyPrefs.Lives"), 4);
    EXPECT_EQ(Text("txtCount"), "4");
}

TEST_F(UiTest, ExtraTimeIsAddedOnLandingButNeverToTheNextStage) {
    Templates::Instantiate("Counters");
    TimeManager& time = Main::Time();
    // Grants 10 seconds, lets something happen while the icon is in the air, and only then makes
    // the timer that the icon would land on. After Main::Clear the seconds are dropped, yet
    // IsTimerFlying has to be reset in both cases.
    const auto secondsGained = [&](const Action& meanwhile) {
        StageState::SetState(GameState::Playing);
        time.IsTimerFlying = true;
        ItemUtil::SaveWithItemsData({ExtraTime, 10}, kMiddle);
        Wait(0.5);
        meanwhile();
        const NyoTimer* clock = time.NewTimer(TimerKey::GameTime, 100, false, false);
        Wait(kFlightSeconds);
        EXPECT_FALSE(time.IsTimerFlying);
        return clock->Current() - 100;
    };
    EXPECT_EQ(secondsGained([] {}), 10);
    EXPECT_EQ(secondsGained(Main::Clear), 0);
}

TEST_F(UiTest, TheRewardPageGrantsOnceAndStaysOpenWhenItIsFilledAgain) {
    auto* page = Main::UI().OpenPanel<UI_Panel_RewardPage>();
    // The callback fills the same page again while it is open, so the page must go on to show the
    // rocket and not close. Its nullptr ends the chain.
    page->Set([page] { page->Set(nullptr, {{Rocket, 1}}); }, {{Currency, 500}, {Clock, 2}});
    WaitForScreen("UI_Panel_RewardPage");
    Do("press 270 900");
    Do("release");
    Wait(kFlightSeconds);
    EXPECT_EQ(Text("UI_CollectorItem"), "x1");
    // The second tap must not grant the rocket twice.
    for (int tap = 0; tap < 2; ++tap)
        Game().Tap("UI_Panel_RewardPage/Background");
    WaitForScreenToClose("UI_Panel_RewardPage");
    EXPECT_EQ(Get("CurrencyPrefs.Currency"), 900);
    EXPECT_EQ(Get("CurrencyPrefs.Clock"), 2);
    EXPECT_EQ(Get("CurrencyPrefs.Rocket"), 1);

    bool wasCalledBack = false;
    Main::UI().OpenPanel<UI_Panel_RewardPage>()->Set([&] { wasCalledBack = true; }, {});
    WaitForScreen("UI_Panel_RewardPage");
    Tap("UI_Panel_RewardPage/Background");
    WaitForScreenToClose("UI_Panel_RewardPage");
    EXPECT_FALSE(wasCalledBack);
}

TEST_F(UiTest, AGiftBoxListsItsContentsInABubbleThatStaysOnTheScreen) {
    auto* box = Main::UI().CreateComponent<UI_CollectorItem>(Templates::Instantiate("Counters"));
    box->SetRectAnchoredPosition({470, 0});
    box->Set({{UnlimitedLives, 120}, {MaxLives, 3}, {Clock, 2}}, 1);
    Tap("UI_CollectorItem");
    Wait(0.1);
    Node& bubble = box->GetNode().Parent()->Need("imgMessageBox");
    // The box sits far to the right, and its bubble has to end at 1060 instead of running off the
    // screen.
    EXPECT_NEAR(bubble.WorldRect().max.x, 1060, 0.5);
    EXPECT_EQ(bubble.FindAll<UI_Message_Box_Item>().size(), 3u);
    // A press elsewhere closes the bubble without waiting for the release.
    Do("press 20 900");
    EXPECT_FALSE(IsVisible("imgMessageBox"));
}

} // namespace
} // namespace wf
