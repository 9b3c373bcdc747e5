// Buying in the whole game, through the store's Buy/Cancel sheet, with what is on the disk checked after each purchase:
// what a kill at that moment would leave.
#include "core/boot/loading.h"
#include "core/main.h"
#include "core/scenes/scene_manager_ex.h"
#include "engine/base/type_name.h"
#include "lobby/root/ui_lobby_scene.h"
#include "monetize/iap/iap.h"
#include "monetize/iap/iap_group_data.h"
#include "monetize/iap/iap_manager.h"
#include "platform/files.h"
#include "save/prefs.h"
#include "save/records/additional_prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/play_prefs.h"
#include "save/records/record_list.h"
#include "save/storage/pref_io.h"
#include "scenarios/scenario.h"
#include "shop/offers/ui_popup_offer.h"
#include "shop/store/ui_panel_purchase_item.h"
#include "shop/widgets/ui_horizontal_scroll_view.h"
#include "shop/widgets/ui_iap_button.h"
#include "ui/screens/ui_manager.h"

#include <filesystem>
#include <unistd.h>

#include <fmt/format.h>

namespace wf {
namespace {

// Adds the steps of a purchase to the fixture. Its StartAtStage hides the one in Scenario, so that
// tests begin with the greeting offers marked as seen; the starter pack is the one offer whose
// mark a test can choose.
class ShopScenario : public Scenario {
protected:
    static int PurchasesOnDisk(std::string_view storeId) {
        const PurchaseInfo* info = OnDisk<AdditionalPrefs>()->GetPurchaseInfo(storeId);
        return info ? info->PurchaseCount : 0;
    }
    /// Whether a part of the store's page is there at all, scrolled into sight or not.
    static bool IsOnPage(std::string_view name) {
        const Node* node = UI_LobbyScene::Current()->GetNode().Find(name);
        return node && node->IsActiveInHierarchy();
    }
    static int Coins() { return Prefs::Get<CurrencyPrefs>().Currency.Value(); }
    static bool IsLoaderUp() { return Main::Loader()->CurrentLoadingType() == LoadingType::IAPProcess; }

    /// In the lobby, without the offers that greet a player there.
    void StartAtStage(int stage, DriverOptions options = {}) { StartWithOffers(stage, std::move(options), true); }
    /// In the lobby, with the starter pack not yet offered.
    void StartBeforeTheStarterOffer(int stage, DriverOptions options = {}) {
        StartWithOffers(stage, std::move(options), false);
    }
    void StartWithOffers(int stage, DriverOptions options, bool isStarterPackSeen) {
        // Doubled braces are fmt's escape for single ones in the JSON. The flag is printed as true
        // or false, which is valid JSON as it stands.
        options.sets.push_back(fmt::format(
            R"(GuidePrefs.Guide={{"PiggyBank": true, "LuckyPass": true, "Competition": true, "InfiniteTimeTicket": true, "RemoveAds": true, "FreeCash": true, "StarterPack": {}}})",
            isStarterPackSeen));
        // The base class has to be named here: an unqualified call would find this class's
        // StartAtStage, which calls back into this method without end.
        Scenario::StartAtStage(stage, options);
    }
    void OpenStoreTab(bool waitForStore = true) {
        // A test whose store never comes up passes false, since this wait would otherwise run out
        // and end it.
        if (waitForStore)
            WaitUntil("the store", IAP::IsInitialized);
        Tap("btnTabStore");
        Wait(1);
    }
    /// Rolls the page with the wheel until the widget is in sight.
    void ScrollTo(std::string_view widget) {
        // The first 40 notches roll one way and the next 40 the other, so a widget on either side
        // of the starting point can be found. That is at most 80 times 0.2, or 16 seconds. Nothing
        // is reported when the widget stays out of sight; the caller's next step has to show it.
        for (int notches = 0; notches < 80 && !IsVisible(widget); ++notches) {
            Game().Move({270, 500});
            Game().Wheel(notches < 40 ? -1.0f : 1.0f);
            Wait(0.2);
        }
        Wait(0.5);
    }
    /// Taps a purchase button and answers the sheet.
    void Buy(std::string_view button, std::string_view answer = "btnBuy") {
        // The sheet must be up before it can be answered, and "btnCancel" takes the same path as
        // "btnBuy". The wait at the end gives the game time to act on the answer before a test
        // looks at coins or at the disk. This only works while the store asks through its sheet;
        // under "store=ok" tests tap the button themselves.
        ScrollTo(button);
        Tap(button);
        WaitForWidget("StoreSheet/Sheet/btnBuy");
        Tap(answer);
        Wait(1.5);
    }
    /// In the lobby at stage 20, with a purchase of that product paid for at the last start but never confirmed, once
    /// the store has handed it over again. Gives the data folder, for the test to remove.
    std::string StartWithPending(std::string_view storeId) {
        // The process id keeps tests that run side by side out of each other's folder.
        const std::string data =
            std::filesystem::temp_directory_path() / fmt::format("whiskfall-redelivery-{}", ::getpid());
        // An earlier process may have had the same id and left its save behind, which would change
        // the starting coins and history.
        std::filesystem::remove_all(data);
        // The store's file has to exist before the game starts. It maps an order to its product
        // under "pending" and lists nothing as owned, which is the state a game killed between
        // payment and confirmation would leave.
        Files::WriteAtomic(Files::Join(data, "store/purchases.json"),
                           Json{{"pending", {{"GPA.lost-1", storeId}}}, {"owned", Json::array()}}.dump());
        StartAtStage(20, {.dataDir = data});
        // Looked at before the wait for the store, so the icon is known to have been there before
        // a redelivered starter pack could take it away.
        EXPECT_TRUE(IsVisible("UI_PurchaseStarterPackIcon"));
        WaitUntil("the store", IAP::IsInitialized);
        Wait(1);
        return data;
    }
    /// The store's own record of purchases that it has not been told are done.
    static Json StorePending() { return Json::parse(Files::Read(Files::DataPath("store/purchases.json")))["pending"]; }
};

TEST_F(ShopScenario, CoinsAndTheStarterPackAreGrantedRecordedAndConfirmedOnceTheyAreOnTheDisk) {
    StartAtStage(20);
    OpenStoreTab();
    Buy("Coin_1000/btnPurchase");
    // A save that sets only the stage starts with 400 coins, so 1000 more make 1400. The starter
    // pack below adds another 1000, which gives 2400.
    EXPECT_EQ(Coins(), 1400);
    EXPECT_EQ(OnDisk<CurrencyPrefs>()->Currency.Value(), 1400);
    EXPECT_EQ(PurchasesOnDisk("bpw_coin_1000"), 1);
    // An empty pending list means the store has been told that the purchase is done, which must go
    // together with the record on the disk.
    EXPECT_TRUE(StorePending().empty());
    EXPECT_FALSE(IsLoaderUp());

    Buy("ProductField_StarterPack/btnPurchase");
    const auto currency = OnDisk<CurrencyPrefs>();
    EXPECT_EQ(currency->Currency.Value(), 2400);
    EXPECT_EQ(currency->Clock.Value(), 1);
    EXPECT_EQ(currency->Churu.Value(), 1);
    EXPECT_GT(currency->LivesUnlimitedRemainTime.Value(), 0);
    EXPECT_EQ(PurchasesOnDisk("bpw_starter_pack"), 1);
    EXPECT_EQ(OnDisk<AdditionalPrefs>()->DaroridPurchaseCount(), 2);
    // Bought once, the starter pack leaves the page.
    EXPECT_FALSE(IsOnPage("ProductField_StarterPack"));
    EXPECT_TRUE(StorePending().empty());
}

// Two ways to end without a purchase are tried on one product: the player cancels the sheet, then
// the store itself declines. Neither may leave coins, a record or the overlay behind.
TEST_F(ShopScenario, ACancelledOrFailedPurchaseChangesNothingAndFreesTheScreen) {
    StartAtStage(20);
    OpenStoreTab();
    Buy("Coin_5000/btnPurchase", "btnCancel");
    // From here the store declines on its own, so the button is tapped directly; Buy would wait
    // for a sheet to answer.
    Do("service store fail");
    ScrollTo("Coin_5000/btnPurchase");
    Tap("Coin_5000/btnPurchase");
    Wait(1.5);
    EXPECT_EQ(Coins(), 400);
    EXPECT_EQ(PurchasesOnDisk("bpw_coin_5000"), 0);
    EXPECT_FALSE(IsLoaderUp());
    std::vector<std::string> declined;
    // This is the test's first look at the store's calls, so both refusals are still in the list,
    // in the order they happened.
    for (const Json& call : Calls("store")) {
        if (call["call"] == "Declined")
            declined.push_back(call["args"]["reason"]);
    }
    EXPECT_THAT(declined, testing::ElementsAre("UserCancelled", "PaymentDeclined"));
}

TEST_F(ShopScenario, TheLobbyOffersTheStarterPackOnceFromStage14AndNeverOnceItIsOwned) {
    const auto isOfferedOnEntry = [this] {
        // The lobby is already the current scene, so its name alone would match at once;
        // WaitForScene also holds out until no switch or loading is under way. The three seconds
        // after it leave time for an offer to open.
        Main::Scene().SwitchAsync("LobbyScene");
        WaitForScene("LobbyScene");
        Wait(3);
        return IsOpen("UI_Popup_PurchaseStarterPack");
    };
    // Stage 13 is the last one without the offer, and stage 14 below is the first with it.
    StartBeforeTheStarterOffer(13);
    Wait(3);
    EXPECT_FALSE(IsOpen("UI_Popup_PurchaseStarterPack"));

    Set("PlayPrefs.Stage", 14);
    ASSERT_TRUE(isOfferedOnEntry());
    Tap("UI_Popup_PurchaseStarterPack/Popup/btnClose");
    WaitForScreenToClose("UI_Popup_PurchaseStarterPack");
    EXPECT_FALSE(isOfferedOnEntry()) << "offered again once shown";

    // The guide is written again without its StarterPack entry, so the offer no longer counts as
    // shown. Whatever holds it back on the next entry must then be the purchase in the history.
    Set("GuidePrefs.Guide", {{"InfiniteTimeTicket", true},
                             {"RemoveAds", true},
                             {"FreeCash", true},
                             {"PiggyBank", true},
                             {"LuckyPass", true}});
    Set("AdditionalPrefs.PurchaseInfoes",
        Json::array({{{"ProductID", "bpw_starter_pack"}, {"TransactionID", "t"}, {"PurchaseCount", 1}}}));
    EXPECT_FALSE(isOfferedOnEntry()) << "offered although owned";
}

TEST_F(ShopScenario, TheNoAdsOfferRemovesTheAdsAndItsIconGoesOnceThePurchaseIsRecorded) {
    StartAtStage(30, {.services = {"store=ok"}});
    WaitUntil("the store", IAP::IsInitialized);
    ASSERT_TRUE(IsVisible("UI_PurchaseNoAdsIcon"));
    Tap("UI_PurchaseNoAdsIcon");
    WaitForScreen("UI_Popup_RemoveAds");
    // With "store=ok" the store answers by itself, so one tap completes the purchase and no sheet
    // has to be answered.
    Tap("UI_Popup_RemoveAds/Popup/Content/btnPurchase");
    Wait(1.5);
    EXPECT_FALSE(IsOpen("UI_Popup_RemoveAds"));
    EXPECT_TRUE(Main::IAP().IsPurchased(IAPGroupData::NoAdsGroup));
    EXPECT_EQ(PurchasesOnDisk("bpw_no_ads"), 1);
    EXPECT_FALSE(IsVisible("UI_PurchaseNoAdsIcon"));
}

// A purchase whose button has gone (its popup closed while the store was busy) is still paid for.
TEST_F(ShopScenario, AFailOfferCompletedWithNoButtonOnTheScreenIsGrantedAllTheSame) {
    StartAtStage(20, {.services = {"store=ok"}});
    WaitUntil("the store", IAP::IsInitialized);
    // The purchase is started without a button, so the grant cannot depend on one being there to
    // hear of it.
    IAP::PurchaseProduct(Sku("FailOffer"));
    Wait(1.5);
    const auto currency = OnDisk<CurrencyPrefs>();
    EXPECT_EQ(currency->Currency.Value(), 400 + 2400);
    EXPECT_EQ(currency->Clock.Value(), 1);
    EXPECT_EQ(currency->Balloon.Value(), 1);
    EXPECT_EQ(currency->Rocket.Value(), 1);
    EXPECT_EQ(currency->Churu.Value(), 1);
    EXPECT_EQ(PurchasesOnDisk("bpw_fail_offer"), 1);
}

TEST_F(ShopScenario, APurchasePaidButNeverConfirmedIsGrantedAtTheNextStartOnce) {
    const std::string data = StartWithPending("bpw_coin_5000");
    // The 400 coins of a new save and the 5000 of the redelivered product. A count of one and an
    // empty pending list show that it was granted a single time and then confirmed.
    EXPECT_EQ(Coins(), 5400);
    EXPECT_EQ(PurchasesOnDisk("bpw_coin_5000"), 1);
    EXPECT_TRUE(StorePending().empty());
    EXPECT_EQ(Main::Loader()->CurrentLoadingType(), LoadingType::None);
    // The game is closed before its folder goes; left to TearDown, it would shut down with its
    // data already removed. The second Quit there finds no driver and does nothing.
    Quit();
    std::filesystem::remove_all(data);
}

// The store comes up with the lobby already open, and no button of the product is on the screen.
TEST_F(ShopScenario, AStarterPackHandedOverAtTheNextStartTakesItsOfferOffTheLobby) {
    const std::string data = StartWithPending("bpw_starter_pack");
    EXPECT_TRUE(Main::IAP().CheckPurchaseStatus(StoreId("bpw_starter_pack")));
    EXPECT_FALSE(IsVisible("UI_PurchaseStarterPackIcon"));
    OpenStoreTab();
    // The small bundle proves that the page has been built, so the missing starter pack means it
    // was taken off and not that the page is empty.
    EXPECT_TRUE(IsOnPage("SmallBundle"));
    EXPECT_FALSE(IsOnPage("ProductField_StarterPack"));
    Quit();
    std::filesystem::remove_all(data);
}

TEST_F(ShopScenario, APurchaseThatCouldNotBeSavedIsConfirmedOnceItIsSoItsProductSellsAgain) {
    StartAtStage(20);
    OpenStoreTab();
    // A directory at the path of the temporary file makes the write of the coins fail while the
    // other files can still be written.
    const std::string blocked = Files::DataPath("CurrencyPrefs.dat.tmp");
    std::filesystem::create_directory(blocked); // the coins' file cannot be written
    Buy("SmallBundle/btnPurchase");
    // The player has the 6000 coins in memory, but nothing is recorded on the disk and the store
    // still holds the purchase as pending. If it were confirmed now, a kill would lose a purchase
    // that had been paid for.
    EXPECT_EQ(Coins(), 6400);
    EXPECT_EQ(StorePending().size(), 1u);
    EXPECT_EQ(PurchasesOnDisk("bpw_small_bundle"), 0);
    EXPECT_FALSE(IsLoaderUp());
    // The failed write has been logged, and TearDown would fail the test over it if it were not
    // taken here.
    TakeProblems();

    std::filesystem::remove(blocked);
    Buy("SmallBundle/btnPurchase");
    // Two bundles of 6000 on top of 400. The second save also carries the first purchase, so the
    // history counts two and nothing stays pending.
    EXPECT_EQ(Coins(), 12400);
    EXPECT_EQ(OnDisk<CurrencyPrefs>()->Currency.Value(), 12400);
    EXPECT_EQ(PurchasesOnDisk("bpw_small_bundle"), 2);
    EXPECT_TRUE(StorePending().empty());
}

// A store that takes the request and falls silent holds the game no longer than half a minute. It refuses the same
// product while that purchase is pending, and once it answers at last the purchase is granted, once.
TEST_F(ShopScenario, AStoreThatNeverAnswersLetsThePlayerGoAndGrantsThePurchaseOnceWhenItDoes) {
    StartAtStage(20, {.services = {"store=ok"}});
    OpenStoreTab();
    Do("service store never");
    ScrollTo("SmallBundle/btnPurchase");
    Tap("SmallBundle/btnPurchase");
    // Together the two waits bracket the limit of half a minute: the overlay is still up after 29
    // seconds and gone after 30.5.
    Wait(29);
    EXPECT_TRUE(IsLoaderUp());
    Wait(1.5);
    EXPECT_FALSE(IsLoaderUp());
    // A second press while the first purchase is open. It is refused as ExistingPurchasePending,
    // which shows up in the answers below, and it must not bring the overlay back.
    Tap("SmallBundle/btnPurchase");
    Wait(1.5);
    EXPECT_FALSE(IsLoaderUp());
    Tap("btnTabHome");
    Wait(1);
    EXPECT_EQ(Coins(), 400);
    EXPECT_EQ(PurchasesOnDisk("bpw_small_bundle"), 0);

    // The store now answers the request it was silent about. The player has left the store tab by
    // then, so the grant has to work without the page in view.
    Do("service store ok");
    Wait(3);
    EXPECT_EQ(Coins(), 6400);
    EXPECT_EQ(OnDisk<CurrencyPrefs>()->Currency.Value(), 6400);
    EXPECT_EQ(PurchasesOnDisk("bpw_small_bundle"), 1);
    EXPECT_TRUE(StorePending().empty());
    std::vector<std::string> answers;
    for (const Json& call : Calls("store")) {
        if (call["call"] == "Declined")
            answers.push_back(call["args"]["reason"]);
        else if (call["call"] == "Awaiting" || call["call"] == "Paid" || call["call"] == "Confirm")
            answers.push_back(call["call"]);
    }
    // A single Paid and a single Confirm for two presses: the refused one never became a purchase
    // of its own.
    EXPECT_THAT(answers, testing::ElementsAre("Awaiting", "ExistingPurchasePending", "Paid", "Confirm"));
    // Leaves time for a late second grant, which would take the coins from 6400 to 12400.
    Wait(5);
    EXPECT_EQ(Coins(), 6400);
}

TEST_F(ShopScenario, AnUnknownProductStartsNothingAndLeavesNoOverlay) {
    StartAtStage(20, {.services = {"store=ok"}});
    WaitUntil("the store", IAP::IsInitialized);
    IAP::PurchaseProduct(Sku("NoSuchThing"));
    Wait(1);
    EXPECT_FALSE(IsLoaderUp());
    // Taking the problems serves two ends: it checks that the log names the product, and it keeps
    // TearDown from failing on it.
    EXPECT_THAT(TakeProblems(), testing::Contains(testing::HasSubstr("NoSuchThing")));
}

TEST_F(ShopScenario, WhileTheStoreIsNotUpTheButtonsWaitAndTakeNoPresses) {
    StartAtStage(20, {.services = {"store=never"}});
    // A store that never comes up would make the usual wait run out after 15 seconds and end the
    // test.
    OpenStoreTab(/*waitForStore=*/false);
    ScrollTo("Coin_1000/btnPurchase");
    EXPECT_TRUE(IsVisible("Coin_1000/btnPurchase/Loading"));
    EXPECT_FALSE(IsVisible("Coin_1000/btnPurchase/txtCost"));
    Tap("Coin_1000/btnPurchase");
    Wait(1);
    EXPECT_FALSE(IsVisible("StoreSheet/Sheet"));
    EXPECT_FALSE(IsLoaderUp());
}

// Purchases are written straight into the history here, with no store involved, so the answers of
// IsPurchased can only come from there.
TEST_F(ShopScenario, OwnershipComesFromTheHistoryAndOneMemberOwnsItsGroup) {
    Start();
    AdditionalPrefs& history = Prefs::Get<AdditionalPrefs>();
    const IAPManager& iap = Main::IAP();
    EXPECT_FALSE(iap.IsPurchased(StoreId("bpw_no_ads")));
    history.AddPurchase("bpw_no_ads_bundle_test", "t1");
    // The bundle was bought, not this product, yet the product counts as owned because both belong
    // to the group of the ads.
    EXPECT_TRUE(iap.IsPurchased(StoreId("bpw_no_ads")));
    EXPECT_TRUE(iap.IsPurchased(IAPGroupData::NoAdsGroup));
    history.AddPurchase("bpw_christmas_party_02", "t2");
    // Only the second party pack is in the history, and each member of its group must still count
    // as owned.
    for (const StoreId& party : IAPGroupData::ChristmasPartyGroup)
        EXPECT_TRUE(iap.IsPurchased(party)) << party.Value();
    EXPECT_FALSE(iap.IsPurchased(StoreId("bpw_coin_1000")));
    EXPECT_FALSE(iap.IsPurchased(StoreId("")));
    // A group without members is owned by nobody. A check that all members are bought would say
    // yes here, so the rule has to be that at least one is.
    EXPECT_FALSE(iap.IsPurchased(std::span<const StoreId>{}));
    history.AddPurchase("bpw_starter_pack", "t3");
    // Cancelling takes the ownership away again, so a record that once existed is not enough.
    history.CancelPurchase("bpw_starter_pack");
    EXPECT_FALSE(iap.IsPurchased(StoreId("bpw_starter_pack")));
}

TEST_F(ShopScenario, ThePlayersIdDecidesWhichNoAdsBundleThePageSells) {
    StartAtStage(25);
    for (const auto& [player, bundle, price] :
         {std::tuple{"player-even", "NoAdsBundle", "USD 6.99"}, {"player-odd", "NoAdsBundleTest", "USD 5.99"}}) {
        // The id is changed in the running game, so the choice of bundle has to follow the current
        // id and not one read at the start.
        Prefs::Get<PlayPrefs>().SetZazeID(player);
        EXPECT_EQ(Main::IAP().GetNoAdsBundleSkuId(), Sku(bundle));
        // Leaving the tab and opening it again lets the page pick up the new bundle before its
        // price is read.
        Tap("btnTabHome");
        Wait(0.5);
        OpenStoreTab();
        EXPECT_EQ(Text("ProductField_NoAds/btnPurchase/txtCost"), price) << player;
    }
}

TEST_F(ShopScenario, TheNoAdsOfferWaitsForStage25) {
    StartAtStage(24);
    OpenStoreTab();
    // Seeing the starter pack shows that the page is there at stage 24, one stage short of the
    // offer, so the missing field is a result of the stage.
    EXPECT_TRUE(IsOnPage("ProductField_StarterPack"));
    EXPECT_FALSE(IsOnPage("ProductField_NoAds"));
}

TEST_F(ShopScenario, TheNoAdsOfferShowsFromStage25UntilItIsOwned) {
    StartAtStage(25);
    OpenStoreTab();
    EXPECT_TRUE(IsVisible("ProductField_NoAds"));
    Buy("Coin_1000/btnPurchase"); // any purchase makes the page look again
    EXPECT_TRUE(IsOnPage("SmallBundle"));
    Buy("ProductField_NoAds/btnPurchase");
    EXPECT_FALSE(IsOnPage("ProductField_NoAds"));
    // The player's id picks one of two bundles, so the record has to be looked up under the store
    // id of the one this player was sold.
    EXPECT_EQ(PurchasesOnDisk(Main::IAP().GetNoAdsBundleSkuId() == Sku("NoAdsBundle") ? "bpw_no_ads_bundle"
                                                                                      : "bpw_no_ads_bundle_test"),
              1);
}

TEST_F(ShopScenario, BoostersAreBoughtWithCoinsOrTheStoreOpensAndThePanelComesBack) {
    StartAtStage(20);
    struct Case {
        int coins;
        bool buys;
    };
    // Three clocks cost 900 coins. With 900 the purchase leaves none; with 899 the coins and
    // clocks stay as they are and the store opens. The failing case has to come last, because the
    // steps after the loop need the store it leaves open.
    for (const Case c : {Case{900, true}, Case{899, false}}) {
        Set("CurrencyPrefs.Currency", c.coins);
        Set("CurrencyPrefs.Clock", 0);
        Main::UI().OpenPanel<UI_Panel_PurchaseItem>()->Set(ItemType::Clock);
        WaitForScreen("UI_Panel_PurchaseItem");
        Tap("UI_Panel_PurchaseItem/Panel/Content/btnPurchase");
        WaitForScreenToClose("UI_Panel_PurchaseItem");
        EXPECT_EQ(Coins(), c.buys ? 0 : 899);
        EXPECT_EQ(Prefs::Get<CurrencyPrefs>().Clock.Value(), c.buys ? 3 : 0);
        EXPECT_EQ(IsOpen("UI_Panel_Store"), !c.buys);
        EXPECT_FALSE(IsOpen("UI_Panel_PurchaseItem"));
    }
    // Closing the store that opened for lack of coins leads back to the panel the player came
    // from.
    Tap("UI_Panel_Store/Panel/UI_Store/btnClose");
    Wait(1);
    EXPECT_TRUE(IsOpen("UI_Panel_PurchaseItem"));
}

TEST_F(ShopScenario, TheCarouselShowsItsStartPageForASecondAndThenMovesOnEveryThreeSeconds) {
    StartAtStage(20);
    auto* carousel = Main::UI().CreateComponentByName<UI_HorizontalScrollView>("FailOfferCarousel");
    ASSERT_NE(carousel, nullptr);
    carousel->Set(1);
    carousel->EnableButtons();
    EXPECT_EQ(carousel->PageCount(), 3); // the pass is not sold while it is closed
    struct Sample {
        double at;
        int page;
    };
    // Sample times count from the start, so each wait covers only the difference: 0.9 seconds
    // first, then 0.2 up to 1.1.
    double now = 0;
    // The samples stand close on both sides of each change: around 1, 4, 7.4 and 10.8 seconds.
    // Page 1 is the start page; the first move goes to page 0, and from there the pages run in
    // order and wrap from 2 to 0.
    for (const Sample sample :
         {Sample{0.9, 1}, {1.1, 0}, {3.9, 0}, {4.2, 1}, {7.3, 1}, {7.5, 2}, {10.7, 2}, {10.9, 0}}) {
        Wait(sample.at - now);
        now = sample.at;
        EXPECT_EQ(carousel->CurrentPage(), sample.page) << "at " << sample.at << " s";
    }
}

TEST_F(ShopScenario, OnePurchaseIsAnnouncedOnceByTheNewestButtonOfItsProduct) {
    StartAtStage(20, {.services = {"store=ok"}});
    WaitUntil("the store", IAP::IsInitialized);
    auto* older = Main::UI().CreateComponentByName<UI_HorizontalScrollView>("FailOfferCarousel");
    older->Set(0);
    older->EnableButtons();
    Wait(0.5);
    auto* newer = Main::UI().CreateComponentByName<UI_HorizontalScrollView>("FailOfferCarousel");
    // Both carousels are made from the same prefab, so the newer one is moved by 500 to give its
    // button a position of its own. Without that the test could not tell which button made the
    // announcement.
    newer->GetNode().SetPosition(newer->GetNode().Position() + Vec2(0, 500));
    newer->Set(0);
    newer->EnableButtons();
    std::vector<Vec2> announcements;
    Handle<Node> listener(&Node::Create("listener"));
    UI_IAPButton::OnPurchaseComplete.Add(listener.Get(), [&](const Sku& sku, Vec2 at) {
        if (sku == Sku("FailOffer"))
            announcements.push_back(at);
    });
    // Finds the button of the fail offer within one carousel, so that its position can be compared
    // with the one announced.
    const auto page = [](UI_HorizontalScrollView* carousel) {
        return carousel->GetNode().Find<UI_IAPButton>("FailOffer");
    };

    IAP::PurchaseProduct(Sku("FailOffer")); // as a press on the older button would
    Wait(1);
    ASSERT_EQ(announcements.size(), 1u);
    EXPECT_EQ(announcements[0], page(newer)->GetNode().WorldPosition());

    // With the newer carousel hidden, the announcement has to fall to the older button, which is
    // also the one pressed here.
    newer->SetShown(false);
    page(older)->ComponentButton().OnClick();
    Wait(1);
    ASSERT_EQ(announcements.size(), 2u);
    EXPECT_EQ(announcements[1], page(older)->GetNode().WorldPosition());
    EXPECT_EQ(Main::IAP().CurrentPurchaseRoute(), "popup");
    EXPECT_EQ(Coins(), 400 + 2 * 2400); // granted once each
}

TEST_F(ShopScenario, AButtonOfAProductThatTheStoreDoesNotSellWaitsAndTakesNoPresses) {
    StartAtStage(20, {.services = {"store=ok"}});
    WaitUntil("the store", IAP::IsInitialized);
    auto* carousel = Main::UI().CreateComponentByName<UI_HorizontalScrollView>("FailOfferCarousel");
    carousel->Set(0);
    UI_IAPButton* page = carousel->GetNode().Find<UI_IAPButton>("FailOffer");
    // The button is given a product the store does not know, so it must stay in its waiting look
    // although the store itself is up.
    page->Set(Sku("NoSuchThing"));
    EXPECT_TRUE(page->GetNode().Need("Loading").IsActive());
    EXPECT_FALSE(page->GetNode().Need("txtCost").IsActive());
    // Throws away what was asked of the store during the start, so that the check below sees only
    // what the click causes.
    Calls("store");
    // The click is raised on the button directly, so nothing lying over it on the screen can be
    // the reason why the store is not asked.
    page->ComponentButton().OnClick();
    Wait(1);
    EXPECT_THAT(Calls("store"), testing::IsEmpty());
    EXPECT_FALSE(IsLoaderUp());
}

// What a purchase button's announcement grants, line by line from the catalogue.
TEST_F(ShopScenario, TheCatalogueGrantsWhatEachProductHolds) {
    StartAtStage(20);
    struct Case {
        std::string_view sku;
        int coins, clocks, balloons, churus, rockets, tickets;
        bool hasEndlessLives;
    };
    CurrencyPrefs& currency = Prefs::Get<CurrencyPrefs>();
    // Rows of zeros are products that the catalogue does hold but that grant nothing here: the
    // check after the loop expects no logged problem for them. The space at the end of
    // "WeekendRocket " is part of the name being looked up.
    for (const Case& c :
         {Case{"Coin_25000", 25000, 0, 0, 0, 0, 0, false}, Case{"MediumBundle", 10000, 5, 5, 5, 5, 0, true},
          Case{"CheerUpPack", 1000, 3, 0, 0, 0, 0, true}, Case{"InfiniteTimeTicket04", 0, 0, 0, 0, 0, 15, false},
          Case{"NoAds", 0, 0, 0, 0, 0, 0, false}, // owned by its record alone
          Case{"endless03", 0, 0, 0, 0, 0, 0, false}, Case{"WeekendRocket ", 0, 0, 0, 0, 0, 0, false}}) {
        // Endless lives are checked only for being above zero, so the time left from an earlier
        // row must be cleared. The other amounts are compared as differences and may add up from
        // row to row.
        Set("CurrencyPrefs.LivesUnlimitedRemainTime", 0);
        const int coins = Coins(), clocks = currency.Clock.Value(), balloons = currency.Balloon.Value();
        const int churus = currency.Churu.Value(), rockets = currency.Rocket.Value();
        const int tickets = currency.InfiniteTimeTicket.Value();
        // Raises the announcement without a purchase, which tests the grant apart from the store
        // and the history.
        UI_IAPButton::OnPurchaseComplete(Sku(c.sku), Vec2(0));
        EXPECT_EQ(Coins() - coins, c.coins) << c.sku;
        EXPECT_EQ(currency.Clock.Value() - clocks, c.clocks) << c.sku;
        EXPECT_EQ(currency.Balloon.Value() - balloons, c.balloons) << c.sku;
        EXPECT_EQ(currency.Churu.Value() - churus, c.churus) << c.sku;
        EXPECT_EQ(currency.Rocket.Value() - rockets, c.rockets) << c.sku;
        EXPECT_EQ(currency.InfiniteTimeTicket.Value() - tickets, c.tickets) << c.sku;
        EXPECT_EQ(currency.LivesUnlimitedRemainTime.Value() > 0, c.hasEndlessLives) << c.sku;
    }
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
    // A product that the catalogue does not hold is named in the log.
    UI_IAPButton::OnPurchaseComplete(Sku("RetiredPack"), Vec2(0));
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr("OnPurchaseCompleteButton(RetiredPack)")));
}

TEST_F(ShopScenario, APackSoundsOtherwiseThanCoinsAndOnlyTheFirstAndFifthPurchaseAreMilestones) {
    StartAtStage(20, {.services = {"store=ok"}});
    WaitUntil("the store", IAP::IsInitialized);
    // Both lists are emptied first, so sounds and events from the start of the game do not mix
    // with those of the purchases.
    Calls("audio");
    Calls("attribution");
    std::vector<std::string> sounds;
    std::vector<int> milestones;
    // Six purchases, with the pack first. Each is given half a second and its calls are collected
    // before the next begins, which keeps the sounds in the order of the purchases.
    for (const std::string_view sku :
         {"StarterPack", "Coin_1000", "Coin_1000", "Coin_5000", "Coin_1000", "Coin_1000"}) {
        IAP::PurchaseProduct(Sku(sku));
        Wait(0.5);
        for (const Json& call : Calls("audio")) {
            if (call["args"]["clip"].get<std::string>().starts_with("SFX_Buy"))
                sounds.push_back(call["args"]["clip"]);
        }
        for (const Json& call : Calls("attribution")) {
            if (call["call"] == "Event" && call["args"]["name"] == "bpw_purchase_milestone")
                milestones.push_back(call["args"]["attributes"]["milestone"]);
        }
    }
    EXPECT_THAT(sounds,
                testing::ElementsAre("SFX_Buy02", "SFX_Buy01", "SFX_Buy01", "SFX_Buy01", "SFX_Buy01", "SFX_Buy01"));
    EXPECT_THAT(milestones, testing::ElementsAre(1, 5));
    // The two counters differ after the same six purchases: one stands at five, the other at six.
    EXPECT_EQ(Prefs::Get<AdditionalPrefs>().ProductPurchaseCount(), 5);
    EXPECT_EQ(Prefs::Get<AdditionalPrefs>().DaroridPurchaseCount(), 6);
}

TEST_F(ShopScenario, OpeningTheStoreTabReportsTheNoAdsBundleOnShowEachTimeUntilItIsOwned) {
    StartAtStage(25);
    // Calls empties the list it returns, so each count covers only the time since the previous
    // one.
    const auto shownReports = [this] {
        return std::ranges::count_if(Calls("decision"), [](const Json& call) {
            return call["call"] == "TrackEvent" && call["args"]["name"] == "showInAppProducts";
        });
    };
    EXPECT_EQ(shownReports(), 0); // building the lobby shows nothing
    OpenStoreTab();
    Tap("btnTabHome");
    Wait(0.5);
    OpenStoreTab();
    // Two openings since the last count give two reports, so going back to the tab counts as
    // showing the bundle again.
    EXPECT_EQ(shownReports(), 2);
    Buy("ProductField_NoAds/btnPurchase");
    Tap("btnTabHome");
    Wait(0.5);
    OpenStoreTab();
    EXPECT_EQ(shownReports(), 0);
}

TEST_F(ShopScenario, TheStarterHalloweenAndPartyOffersPopTheirContentsInOnceTheyAreInAndPutThemAwayAsTheyGo) {
    StartAtStage(20);
    struct Offer {
        std::function<UI_Popup_Offer*()> open;
        std::string name;
        bool revealsImages;
        bool closesOnceIn;
    };
    // The popup's type is passed as a tag argument, which lets the lambda deduce it without
    // explicit template arguments. Each result holds a function that opens its popup and returns
    // it as the common base, so one loop can run them all.
    const auto offer = []<class Popup>(std::type_identity<Popup>, bool reveals, bool closesOnceIn) {
        const auto open = [] {
            Popup* opened = Main::UI().OpenPopup<Popup>();
            opened->Set();
            return static_cast<UI_Popup_Offer*>(opened);
        };
        return Offer{open, std::string(TypeName<Popup>()), reveals, closesOnceIn};
    };
    for (const Offer& popup : {offer(std::type_identity<UI_Popup_PurchaseStarterPack>(), true, true),
                               offer(std::type_identity<UI_Popup_PurchaseHalloweenPack>(), true, false),
                               offer(std::type_identity<UI_Popup_PurchaseChristmasParty>(), true, true),
                               offer(std::type_identity<UI_Popup_PurchaseChristmasPack>(), false, true),
                               offer(std::type_identity<UI_Popup_PurchaseNewYearPack>(), false, false),
                               offer(std::type_identity<UI_Popup_RemoveAds>(), false, false)}) {
        SCOPED_TRACE(popup.name);
        const UI_Popup_Offer* opened = popup.open();
        const Node* images = opened->GetNode().Find("Images");
        ASSERT_NE(images, nullptr);
        // The last image stands for the whole row: as long as it is transparent, the contents have
        // not all popped in.
        const auto lastImage = [images] { return images->Children().back()->Opacity(); };
        Wait(0.3); // coming in
        EXPECT_EQ(lastImage(), popup.revealsImages ? 0 : 1);
        Tap(popup.name + "/Popup/btnClose");
        Wait(0.1);
        // Exactly one of the two must be true. A popup that closes only once it is in has to
        // ignore this early tap, while the others must already be closing 0.1 seconds after it.
        ASSERT_NE(opened->IsClosing(), popup.closesOnceIn);
        // The remaining steps need a popup that is still open, and this one is on its way out.
        if (!popup.closesOnceIn)
            continue;
        Wait(1.5);
        EXPECT_EQ(lastImage(), 1);
        Tap(popup.name + "/Popup/btnClose");
        // Shortly after the second tap the revealed images must already be hidden again, while
        // popups that do not reveal theirs keep them at full opacity.
        Wait(0.05);
        EXPECT_EQ(lastImage(), popup.revealsImages ? 0 : 1);
        WaitForScreenToClose(popup.name);
    }
}

TEST_F(ShopScenario, TheSeasonsPacksShowWhatTheyWonOnceBoughtAndThePartySellsOnlyOnceItIsIn) {
    StartAtStage(20);
    WaitUntil("the store", IAP::IsInitialized);
    Main::UI().OpenPopup<UI_Popup_PurchaseChristmasParty>()->Set();
    Wait(0.3); // coming in, its parts not yet there
    EXPECT_FALSE(IsVisible("btnPurchase01"));
    Wait(1.5);
    Tap("btnPurchase01");
    WaitForWidget("StoreSheet/Sheet/btnCancel");
    Tap("btnCancel");
    Wait(1);
    Tap("UI_Popup_PurchaseChristmasParty/Popup/btnClose");
    WaitForScreenToClose("UI_Popup_PurchaseChristmasParty");

    // The party needed the sheet in order to be cancelled; from here the store accepts by itself,
    // so the next two packs are bought with one tap each.
    Do("service store ok");
    Main::UI().OpenPopup<UI_Popup_PurchaseHalloweenPack>()->Set();
    WaitForScreen("UI_Popup_PurchaseHalloweenPack");
    Tap("UI_Popup_PurchaseHalloweenPack/Popup/Content/btnPurchase");
    WaitForWidget("UI_HalloweenPackage_InfoPage/btnClose");
    Wait(1); // its parts have come in
    // The info page opens over the popup, which stays until the page is closed. The New Year pack
    // further down differs: its popup goes by itself once the profile page has come.
    EXPECT_TRUE(IsOpen("UI_Popup_PurchaseHalloweenPack"));
    Tap("UI_HalloweenPackage_InfoPage/btnClose");
    WaitForScreenToClose("UI_Popup_PurchaseHalloweenPack");

    Main::UI().OpenPopup<UI_Popup_PurchaseNewYearPack>()->Set();
    WaitForScreen("UI_Popup_PurchaseNewYearPack");
    Tap("UI_Popup_PurchaseNewYearPack/Popup/Content/btnPurchase");
    WaitForScreen("UI_Panel_GetProfile_InfoPage");
    WaitForScreenToClose("UI_Popup_PurchaseNewYearPack");
    // Two packs of 1500 on top of 400 make 3400. The cancelled party pack adds nothing.
    EXPECT_EQ(Coins(), 400 + 1500 + 1500);
}

TEST_F(ShopScenario, TheHardLevelPackQuitsTheStageWhenClosedAndGoesBackWhenBought) {
    StartAtStage(20, {.services = {"store=ok"}});
    WaitUntil("the store", IAP::IsInitialized);
    for (const bool buys : {false, true}) {
        std::vector<std::string> outcome;
        auto* popup = Main::UI().OpenPopup<UI_Popup_PurchaseHardLevelPack>();
        // Both callbacks write to a list that lives only for this pass of the loop, so the popup
        // has to be closed before the pass ends.
        popup->Set([&] { outcome.push_back("quit"); }, [&] { outcome.push_back("back"); });
        WaitForScreen("UI_Popup_PurchaseHardLevelPack");
        Tap(buys ? "UI_Popup_PurchaseHardLevelPack/Popup/Content/btnPurchase"
                 : "UI_Popup_PurchaseHardLevelPack/Popup/btnClose");
        WaitForScreenToClose("UI_Popup_PurchaseHardLevelPack");
        // One entry exactly: closing must not also go back, and buying must not also quit.
        EXPECT_THAT(outcome, testing::ElementsAre(buys ? "back" : "quit"));
    }
    // Only the second pass buys, so the 3600 coins are added once, for 4000 in all.
    EXPECT_EQ(Coins(), 400 + 3600);
}

} // namespace
} // namespace wf
