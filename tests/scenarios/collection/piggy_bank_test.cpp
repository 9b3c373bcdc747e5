// The piggy bank: what a clear drops into it, its 24 hours once full, its popups, and a purchase that pays whether its
// popup is open or not.
#include "collection/piggy_bank/piggy_bank_manager.h"
#include "core/main.h"
#include "monetize/iap/iap.h"
#include "platform/files.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/piggy_bank_prefs.h"
#include "scenarios/lobby/lobby_scenario.h"

#include <filesystem>
#include <unistd.h>

#include <fmt/format.h>

namespace wf {
namespace {

// Fills the piggy bank by cleared levels or by its record, then follows it to one of its two ends:
// the 24 hours run out and empty it, or a purchase pays its gold out as coins. Most steps call the
// manager directly, while the popup test goes by taps and the store. Purchases need the store
// service set to ok and IAP initialized first. Payment is checked in the live coins or in the
// records on disk, and always on top of the 400 coins the player starts with.
class PiggyBankScenario : public LobbyScenario {
protected:
    static PiggyBankManager& Bank() { return Main::PiggyBank(); }
    static PiggyBankPrefs& Record() { return Prefs::Get<PiggyBankPrefs>(); }
    /// At the stage, in the lobby, with the bank's first popup seen.
    void StartWithBank(int stage, int gold, DriverOptions options = {}) {
        options.sets.push_back(fmt::format("PiggyBankPrefs.Gold={}", gold));
        options.sets.push_back(R"(GuidePrefs.Guide={"PiggyBank": true})");
        StartInLobby(stage, std::move(options));
    }
};

TEST_F(PiggyBankScenario, AClearDropsAHundredFromStage15UpToTheCapAndStartsTheCountdownThere) {
    StartWithBank(14, 0);
    Bank().OnLevelClear();
    EXPECT_EQ(Bank().CurrentGold(), 0);
    EXPECT_FALSE(Bank().DidAccumulateThisRound());

    Set("PlayPrefs.Stage", 15);
    // From 1450 a drop of 100 would reach 1550; the cap cuts it to 1500, and reaching the cap
    // starts the countdown.
    Record().Gold.SetValue(1450);
    Bank().OnLevelClear();
    EXPECT_EQ(Bank().CurrentGold(), 1500);
    EXPECT_TRUE(Bank().DidAccumulateThisRound());
    EXPECT_EQ(Bank().GetState(), PiggyBankState::Full);
    EXPECT_TRUE(Bank().IsCountdownActive());

    // A clear with the bank full adds nothing and also takes back the mark that this round added
    // gold.
    Bank().OnLevelClear();
    EXPECT_EQ(Bank().CurrentGold(), 1500);
    EXPECT_FALSE(Bank().DidAccumulateThisRound());
}

TEST_F(PiggyBankScenario, AFullBankEmptiesItselfAfter24HoursAndNotBeforeAClockSetBackCatchesUp) {
    StartWithBank(30, 1400);
    // This drop takes 1400 to the cap of 1500, so the 24 hours start at the present clock.
    Bank().OnLevelClear();
    EXPECT_EQ(Bank().GetCountdownRemainTimeText(), "00:00:00") << "exactly 24 hours drop their whole day";
    // One second short of the 86400, the check must still leave the gold alone.
    Do("clock 86399");
    Bank().CheckCountdownExpiry();
    EXPECT_EQ(Bank().GetCountdownRemainTimeText(), "00:00:01");
    EXPECT_EQ(Bank().CurrentGold(), 1500);
    // The countdown runs to a fixed moment, so two hours back lengthen the wait: the 1 second left
    // becomes 7201.
    Do("clock -7200");
    Bank().CheckCountdownExpiry();
    EXPECT_EQ(Bank().GetCountdownRemainSeconds(), 7201);
    Do("clock 7201");
    Bank().CheckCountdownExpiry();
    EXPECT_EQ(Bank().CurrentGold(), 0);
    EXPECT_FALSE(Bank().IsCountdownActive());
}

TEST_F(PiggyBankScenario, ThePopupsComeFirstThenAtEachMarkOnceForEachFilling) {
    StartInLobby(30);
    // The guide is emptied because the first popup is due only while PiggyBank is not marked as
    // seen there.
    Set("GuidePrefs.Guide", Json::object());
    EXPECT_EQ(Bank().CheckPopupTrigger(), PiggyBankPopupType::First);
    Set("GuidePrefs.Guide", {{"PiggyBank", true}});
    EXPECT_EQ(Bank().CheckPopupTrigger(), PiggyBankPopupType::None);
    // A full bank has passed both marks at once. Each call gives one popup and remembers it as
    // shown, so Mid comes first, then Max, then nothing; calling the check is not free of effects.
    Record().Gold.SetValue(1500);
    EXPECT_EQ(Bank().CheckPopupTrigger(), PiggyBankPopupType::Mid);
    EXPECT_EQ(Bank().CheckPopupTrigger(), PiggyBankPopupType::Max);
    EXPECT_EQ(Bank().CheckPopupTrigger(), PiggyBankPopupType::None);
    // Emptying the bank forgets which marks were shown, so 1000 gold brings Mid again.
    Record().ResetBank();
    Record().Gold.SetValue(1000);
    EXPECT_EQ(Bank().CheckPopupTrigger(), PiggyBankPopupType::Mid);
}

TEST_F(PiggyBankScenario, ThePopupSellsTheBankOnceItCanBeBoughtAndClosesAsItPays) {
    StartWithBank(30, 900, {.services = {"store=ok"}});
    WaitUntil("the store", IAP::IsInitialized);
    Tap("UI_PiggyBankIcon");
    WaitForScreen("UI_Popup_PiggyBank");
    // At 900 gold the bank cannot be bought yet, and the popup only offers to go on.
    EXPECT_TRUE(IsVisible("UI_Popup_PiggyBank/Popup/Content/btnContinue"));
    EXPECT_FALSE(IsVisible("UI_Popup_PiggyBank/Popup/Content/btnPurchase"));
    Tap("UI_Popup_PiggyBank/Popup/Content/btnContinue");
    WaitForScreenToClose("UI_Popup_PiggyBank");

    Record().Gold.SetValue(1500);
    Tap("UI_PiggyBankIcon");
    WaitForScreen("UI_Popup_PiggyBank");
    EXPECT_TRUE(IsVisible("UI_Popup_PiggyBank/Popup/Content/UI_RemainTime"));
    Tap("UI_Popup_PiggyBank/Popup/Content/btnPurchase");
    Wait(1.5);
    EXPECT_FALSE(IsOpen("UI_Popup_PiggyBank"));
    EXPECT_EQ(Coins(), 400 + 1500);
    EXPECT_EQ(Bank().CurrentGold(), 0);
    // The purchase also moves the bank to its next size: the cap goes from 1500 to 3000, and the
    // next purchase is a different product.
    EXPECT_EQ(Bank().MaxGold(), 3000);
    EXPECT_EQ(Text("UI_PiggyBankIcon/ProgressBar/txtValue"), "0/3000");
    EXPECT_EQ(Bank().GetPurchaseSkuId(), Sku("PiggyBank02"));
}

TEST_F(PiggyBankScenario, APurchaseThatCompletesWithThePopupClosedIsPaidAllTheSame) {
    StartWithBank(30, 1200, {.services = {"store=ok"}});
    WaitUntil("the store", IAP::IsInitialized);
    // Bought straight from the store with no popup ever opened, so the payment cannot depend on
    // the popup's code.
    IAP::PurchaseProduct(Sku("PiggyBank01"));
    Wait(1.5);
    // Read from the saved files and not from memory: the coins, the count and the emptied bank
    // must all have been written.
    EXPECT_EQ(OnDisk<CurrencyPrefs>()->Currency.Value(), 400 + 1200);
    EXPECT_EQ(OnDisk<PiggyBankPrefs>()->PurchaseCount.Value(), 1);
    EXPECT_EQ(OnDisk<PiggyBankPrefs>()->Gold.Value(), 0);
}

// Paid for at the last start, but the game was killed before the store heard that it was done: the store hands it
// over again, and the bank pays it once.
TEST_F(PiggyBankScenario, APurchaseHandedOverAgainAtTheNextStartIsPaidOnce) {
    // The process id keeps runs side by side apart, and the folder is cleared first in case an
    // earlier run with the same id left one.
    const std::string data = std::filesystem::temp_directory_path() / fmt::format("whiskfall-piggy-{}", ::getpid());
    std::filesystem::remove_all(data);
    // The pending order has to lie in the store's file before the game starts, for the store to
    // hand it over while starting up.
    Files::WriteAtomic(Files::Join(data, "store/purchases.json"),
                       Json{{"pending", {{"GPA.piggy-1", "bpw_piggy_bank_01"}}}, {"owned", Json::array()}}.dump());
    StartWithBank(30, 1300, {.dataDir = data});
    WaitUntil("the store", IAP::IsInitialized);
    Wait(1.5);
    EXPECT_EQ(OnDisk<CurrencyPrefs>()->Currency.Value(), 400 + 1300);
    EXPECT_EQ(Bank().CurrentGold(), 0);
    // An empty pending list means that the store was told the order is done; otherwise the next
    // start would hand it over again.
    EXPECT_TRUE(Json::parse(Files::Read(Files::DataPath("store/purchases.json")))["pending"].empty());
    // The game is closed before its data folder is removed from under it.
    Quit();
    std::filesystem::remove_all(data);
}

} // namespace
} // namespace wf
