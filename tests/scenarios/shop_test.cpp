// Buying in the whole game, through the store's Buy/Cancel sheet, with what is on the disk checked after each purchase:
// what a kill at that moment would leave.
#include "core/boot/loading.h"
#include "core/main.h"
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
#include "shop/store/ui_panel_purchase_item.h"
#include "ui/screens/ui_manager.h"

#include <filesystem>

namespace wf {
namespace {

class ShopScenario : public Scenario {
protected:
    /// What the next start would read.
    template <class Record>
    static std::unique_ptr<Record> OnDisk() {
        return std::unique_ptr<Record>(
            static_cast<Record*>(PrefIO().Deserialize(*FindRecordType(Record::kKey)).release()));
    }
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
    void StartAtStage(int stage, DriverOptions options = {}) {
        options.sets.push_back(R"(GuidePrefs.Guide={"InfiniteTimeTicket": true, "RemoveAds": true, "FreeCash": true})");
        Scenario::StartAtStage(stage, options);
    }
    void OpenStoreTab(bool waitForStore = true) {
        if (waitForStore)
            WaitUntil("the store", IAP::IsInitialized);
        Tap("btnTabStore");
        Wait(1);
    }
    /// Rolls the page with the wheel until the widget is in sight.
    void ScrollTo(std::string_view widget) {
        for (int notches = 0; notches < 80 && !IsVisible(widget); ++notches) {
            Game().Move({270, 500});
            Game().Wheel(notches < 40 ? -1.0f : 1.0f);
            Wait(0.2);
        }
        Wait(0.5);
    }
    /// Taps a purchase button and answers the sheet.
    void Buy(std::string_view button, std::string_view answer = "btnBuy") {
        ScrollTo(button);
        Tap(button);
        WaitForWidget("StoreSheet/Sheet/btnBuy");
        Tap(answer);
        Wait(1.5);
    }
    /// The store's own record of purchases that it has not been told are done.
    static Json StorePending() { return Json::parse(Files::Read(Files::DataPath("store/purchases.json")))["pending"]; }
};

TEST_F(ShopScenario, CoinsAndTheStarterPackAreGrantedRecordedAndConfirmedOnceTheyAreOnTheDisk) {
    StartAtStage(20);
    OpenStoreTab();
    Buy("Coin_1000/btnPurchase");
    EXPECT_EQ(Coins(), 1400);
    EXPECT_EQ(OnDisk<CurrencyPrefs>()->Currency.Value(), 1400);
    EXPECT_EQ(PurchasesOnDisk("bpw_coin_1000"), 1);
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

TEST_F(ShopScenario, ACancelledOrFailedPurchaseChangesNothingAndFreesTheScreen) {
    StartAtStage(20);
    OpenStoreTab();
    Buy("Coin_5000/btnPurchase", "btnCancel");
    Do("service store fail");
    ScrollTo("Coin_5000/btnPurchase");
    Tap("Coin_5000/btnPurchase");
    Wait(1.5);
    EXPECT_EQ(Coins(), 400);
    EXPECT_EQ(PurchasesOnDisk("bpw_coin_5000"), 0);
    EXPECT_FALSE(IsLoaderUp());
    std::vector<std::string> declined;
    for (const Json& call : Calls("store")) {
        if (call["call"] == "Declined")
            declined.push_back(call["args"]["reason"]);
    }
    EXPECT_THAT(declined, testing::ElementsAre("UserCancelled", "PaymentDeclined"));
}

TEST_F(ShopScenario, TheNoAdsOfferRemovesTheAdsAndItsIconGoesOnceThePurchaseIsRecorded) {
    StartAtStage(30, {.services = {"store=ok"}});
    WaitUntil("the store", IAP::IsInitialized);
    ASSERT_TRUE(IsVisible("UI_PurchaseNoAdsIcon"));
    Tap("UI_PurchaseNoAdsIcon");
    WaitForScreen("UI_Popup_RemoveAds");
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
    const std::string data = std::filesystem::temp_directory_path() / "whiskfall-redelivery";
    std::filesystem::remove_all(data);
    Files::WriteAtomic(Files::Join(data, "store/purchases.json"),
                       R"({"pending": {"GPA.lost-1": "bpw_coin_5000"}, "owned": []})");
    StartAtStage(20, {.dataDir = data});
    WaitUntil("the store", IAP::IsInitialized);
    Wait(1);
    EXPECT_EQ(Coins(), 5400);
    EXPECT_EQ(PurchasesOnDisk("bpw_coin_5000"), 1);
    EXPECT_TRUE(StorePending().empty());
    EXPECT_EQ(Main::Loader()->CurrentLoadingType(), LoadingType::None);
    Quit();
    std::filesystem::remove_all(data);
}

TEST_F(ShopScenario, AnUnknownProductStartsNothingAndLeavesNoOverlay) {
    StartAtStage(20, {.services = {"store=ok"}});
    WaitUntil("the store", IAP::IsInitialized);
    IAP::PurchaseProduct(Sku("NoSuchThing"));
    Wait(1);
    EXPECT_FALSE(IsLoaderUp());
    EXPECT_THAT(TakeProblems(), testing::Contains(testing::HasSubstr("NoSuchThing")));
}

TEST_F(ShopScenario, WhileTheStoreIsNotUpTheButtonsWaitAndTakeNoPresses) {
    StartAtStage(20, {.services = {"store=never"}});
    OpenStoreTab(/*waitForStore=*/false);
    ScrollTo("Coin_1000/btnPurchase");
    EXPECT_TRUE(IsVisible("Coin_1000/btnPurchase/Loading"));
    EXPECT_FALSE(IsVisible("Coin_1000/btnPurchase/txtCost"));
    Tap("Coin_1000/btnPurchase");
    Wait(1);
    EXPECT_FALSE(IsVisible("StoreSheet/Sheet"));
    EXPECT_FALSE(IsLoaderUp());
}

TEST_F(ShopScenario, OwnershipComesFromTheHistoryAndOneMemberOwnsItsGroup) {
    Start();
    AdditionalPrefs& history = Prefs::Get<AdditionalPrefs>();
    const IAPManager& iap = Main::IAP();
    EXPECT_FALSE(iap.IsPurchased(StoreId("bpw_no_ads")));
    history.AddPurchase("bpw_no_ads_bundle_test", "t1");
    EXPECT_TRUE(iap.IsPurchased(StoreId("bpw_no_ads")));
    EXPECT_TRUE(iap.IsPurchased(IAPGroupData::NoAdsGroup));
    history.AddPurchase("bpw_christmas_party_02", "t2");
    for (const StoreId& party : IAPGroupData::ChristmasPartyGroup)
        EXPECT_TRUE(iap.IsPurchased(party)) << party.Value();
    EXPECT_FALSE(iap.IsPurchased(StoreId("bpw_coin_1000")));
    EXPECT_FALSE(iap.IsPurchased(StoreId("")));
    EXPECT_FALSE(iap.IsPurchased(std::span<const StoreId>{}));
    history.AddPurchase("bpw_starter_pack", "t3");
    history.CancelPurchase("bpw_starter_pack");
    EXPECT_FALSE(iap.IsPurchased(StoreId("bpw_starter_pack")));
}

TEST_F(ShopScenario, ThePlayersIdDecidesWhichNoAdsBundleThePageSells) {
    StartAtStage(25);
    for (const auto& [player, bundle, price] :
         {std::tuple{"player-even", "NoAdsBundle", "USD 6.99"}, {"player-odd", "NoAdsBundleTest", "USD 5.99"}}) {
        Prefs::Get<PlayPrefs>().SetZazeID(player);
        EXPECT_EQ(Main::IAP().GetNoAdsBundleSkuId(), Sku(bundle));
        Tap("btnTabHome");
        Wait(0.5);
        OpenStoreTab();
        EXPECT_EQ(Text("ProductField_NoAds/btnPurchase/txtCost"), price) << player;
    }
}

TEST_F(ShopScenario, TheNoAdsOfferWaitsForStage25) {
    StartAtStage(24);
    OpenStoreTab();
    EXPECT_TRUE(IsOnPage("ProductField_StarterPack"));
    EXPECT_FALSE(IsOnPage("ProductField_NoAds"));
}

TEST_F(ShopScenario, TheNoAdsOfferShowsFromStage25UntilItIsOwned) {
    StartAtStage(25);
    OpenStoreTab();
    EXPECT_TRUE(IsVisible("ProductField_NoAds"));
    Buy("Coin_1000/btnPurchase"); // any purchase makes the page look again
    EXPECT_TRUE(IsOnPage("ProductField_NoAds"));
    Buy("ProductField_NoAds/btnPurchase");
    EXPECT_FALSE(IsOnPage("ProductField_NoAds"));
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
    Tap("UI_Panel_Store/Panel/UI_Store/btnClose");
    Wait(1);
    EXPECT_TRUE(IsOpen("UI_Panel_PurchaseItem"));
}

} // namespace
} // namespace wf
