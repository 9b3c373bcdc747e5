// The offer wall of the offer-wall service: what its offers earn reaches the coins once, however the player leaves.
#include "scenarios/scenario.h"

#include "core/main.h"
#include "core/scenes/scene_manager_ex.h"
#include "platform/files.h"
#include "platform/offerwall/offer_wall.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/guide_prefs.h"

#include <filesystem>

namespace wf {
namespace {

class TheOfferWall : public Scenario {
protected:
    /// With the web offer wall's popup seen, so that it does not greet the player in the lobby.
    void StartInLobby() {
        // The "Tapjoy" guide is left out of this list, so that the first test can see it become
        // true after a visit to the wall.
        StartAtStage(
            30,
            {.sets = {
                 R"(GuidePrefs.Guide={"PiggyBank": true, "LuckyPass": true, "Competition": true, "FreeCash": true, "InfiniteTimeTicket": true, "RemoveAds": true, "StarterPack": true})"}});
    }
    int Coins() { return Get("CurrencyPrefs.Currency").get<int>(); }
    // Reports earnings straight to the service, which spares a test the wall itself.
    static void Earn(int amount) { Services::Get<OfferWall>().OnEarnedCurrency("Paws", amount); }
};

TEST_F(TheOfferWall, PaysWhatItsOffersEarnThroughTheRewardPage) {
    StartInLobby();
    const int before = Coins();
    Tap("UI_TapjoyIcon");
    WaitForWidget("btnCloseWall");
    Tap("Offer1/btnDo");
    Tap("Offer2/btnDo");
    Tap("btnCloseWall");
    WaitForScreen("UI_Panel_RewardPage");
    // The page only announces the reward: the coins arrive with the tap on it.
    EXPECT_EQ(Coins(), before);
    Tap("UI_Panel_RewardPage/Background");
    Wait(2);
    EXPECT_EQ(Coins(), before + 420);
    EXPECT_TRUE(Prefs::Get<GuidePrefs>().GetGuide("Tapjoy"));
}

// The second report comes before the page is claimed, so one tap must pay 50 + 70 = 120 and leave
// no second page behind.
TEST_F(TheOfferWall, TwoReportsBeforeTheClaimArePaidTogetherOnce) {
    StartInLobby();
    const int before = Coins();
    Earn(50);
    Earn(70);
    WaitForScreen("UI_Panel_RewardPage");
    Tap("UI_Panel_RewardPage/Background");
    Wait(2);
    EXPECT_EQ(Coins(), before + 120);
    EXPECT_FALSE(IsOpen("UI_Panel_RewardPage"));
}

TEST_F(TheOfferWall, AScreenThatGoesBeforeTheClaimTakesNothingWithIt) {
    StartInLobby();
    const int before = Coins();
    Earn(80);
    WaitForScreen("UI_Panel_RewardPage");
    // The page goes with its scene, unclaimed. The 80 coins must be there after the switch, and
    // the return to the lobby must not pay them again.
    Main::Scene().SwitchAsync("GameScene");
    WaitForScene("GameScene");
    EXPECT_EQ(Coins(), before + 80);
    Main::Scene().SwitchAsync("LobbyScene");
    WaitForScene("LobbyScene");
    EXPECT_EQ(Coins(), before + 80);
}

// Pending writes are waited for first, or an older file could be read. A missing entry counts as
// nothing owed.
int OwedOnDisk() {
    Prefs::WaitForWrites();
    return Json::parse(Files::Read(Files::DataPath("settings.json"))).value("TapjoyOwedCoins", 0);
}

TEST_F(TheOfferWall, WhatIsOwedIsCrossedOffOnlyOnceItsCoinsAreOnTheDisk) {
    StartInLobby();
    const int before = Coins();
    // A directory in the place of the temporary file makes the write of the coins fail, while
    // settings.json can still be written. The coins then exist in memory and the debt of 80 stays
    // on the disk.
    const std::string blocked = Files::DataPath("CurrencyPrefs.dat.tmp");
    std::filesystem::create_directory(blocked); // the coins cannot be written
    Earn(80);
    WaitForScreen("UI_Panel_RewardPage");
    Tap("UI_Panel_RewardPage/Background");
    Wait(2);
    EXPECT_EQ(Coins(), before + 80);
    EXPECT_EQ(OwedOnDisk(), 80); // so a kill here costs nothing: the next start pays them
    Main::Scene().SwitchAsync("GameScene");
    WaitForScene("GameScene");
    EXPECT_EQ(Coins(), before + 80);
    TakeProblems();

    // With the way clear, the next scene change gets the coins to the disk. The debt drops to 0
    // and the balance does not grow a second time.
    std::filesystem::remove(blocked);
    Main::Scene().SwitchAsync("LobbyScene");
    WaitForScene("LobbyScene");
    EXPECT_EQ(Coins(), before + 80);
    EXPECT_EQ(OnDisk<CurrencyPrefs>()->Currency.Value(), before + 80);
    EXPECT_EQ(OwedOnDisk(), 0);
}

// Zero and negative reports must neither open the reward page nor ask the service to spend
// anything.
TEST_F(TheOfferWall, NothingEarnedIsNothingSpent) {
    StartInLobby();
    Calls("offerwall");
    Earn(0);
    Earn(-5);
    for (const Json& call : Calls("offerwall"))
        EXPECT_NE(call["call"], "SpendCurrency");
    EXPECT_FALSE(IsOpen("UI_Panel_RewardPage"));
}

} // namespace
} // namespace wf
