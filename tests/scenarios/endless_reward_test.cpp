// The endless reward chain: its page, opened from the store, where the steps are claimed strictly in turn.
#include "core/data/data_manager.h"
#include "core/main.h"
#include "engine/render/screen.h"
#include "engine/widgets/pointer/pointer.h"
#include "engine/widgets/widget_list.h"
#include "monetize/iap/iap.h"
#include "platform/files.h"
#include "save/prefs.h"
#include "save/records/additional_prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/record_list.h"
#include "save/storage/pref_io.h"
#include "scenarios/scenario.h"
#include "shop/endless/endless_reward_data.h"
#include "shop/endless/ui_endless_reward.h"
#include "ui/screens/ui_manager.h"

#include <filesystem>
#include <unistd.h>

namespace wf {
namespace {

// ---- The cycle and the clock, on their own

TEST(EndlessRewardCycle, RunsFromAMondayForItsWeeksOnTheDevicesClock) {
    EndlessRewardDataConfigSO chain;
    for (const auto& [weeks, today, start, end] : {
             std::tuple{1, DateTime::FromDate(2025, 10, 29, 15), DateTime::FromDate(2025, 10, 27),
                        DateTime::FromDate(2025, 11, 3)},
             {1, DateTime::FromDate(2025, 10, 27), DateTime::FromDate(2025, 10, 27), DateTime::FromDate(2025, 11, 3)},
             {2, DateTime::FromDate(2026, 3, 8, 23, 59), DateTime::FromDate(2026, 2, 23),
              DateTime::FromDate(2026, 3, 9)},
             {1, DateTime::FromDate(2025, 10, 19, 12), DateTime::FromDate(2025, 10, 13),
              DateTime::FromDate(2025, 10, 20)},
         }) {
        chain.remainingWeekValue = weeks;
        chain.UpdateWeekBounds(today);
        EXPECT_EQ(chain.CycleStart(), start) << today.ToString();
        EXPECT_EQ(chain.CycleEnd(), end) << today.ToString();
    }
    EXPECT_EQ(chain.RemainingTime(DateTime::FromDate(2025, 10, 19, 18)), TimeSpan::FromHours(6));
    EXPECT_EQ(chain.RemainingTime(DateTime::FromDate(2025, 10, 21)), TimeSpan{});
}

TEST(EndlessRewardCycle, TheTimeLeftIsWrittenInTheFormAskedForAndInHoursOnTheLastDay) {
    const TimeSpan longer =
        TimeSpan::FromDays(3) + TimeSpan::FromHours(4) + TimeSpan::FromMinutes(5) + TimeSpan::FromSeconds(6);
    const TimeSpan lastDay = TimeSpan::FromHours(5) + TimeSpan::FromMinutes(7);
    for (const auto& [left, format, text] : {
             std::tuple{longer, "DH", "03D 04H"},
             {longer, "HM", "04H 05M"},
             {longer, "MS", "05M 06S"},
             {longer, "DHM", "03D 04H 05M"},
             {longer, "", "03D 04H 05M 06S"},
             {lastDay, "DH", "05H 07M"},
             {lastDay, "DHM", "05H 07M"},
             {lastDay, "DHMS", "00D 05H 07M 00S"},
         })
        EXPECT_EQ(EndlessRewardDataConfigSO::FormatRemainingTime(left, format), text) << format;
}

TEST(EndlessRewardCycle, ARewardIsLabelledByItsKind) {
    using enum CollectorItemType;
    for (const auto& [types, amounts, label] : {
             std::tuple{std::vector{UnlimitedLives}, std::vector{60}, "60m"},
             {std::vector{Currency}, std::vector{500}, "500"},
             {std::vector{Clock}, std::vector{2}, "x2"},
             {std::vector{Currency, Clock}, std::vector{3, 900}, "x3"},
         })
        EXPECT_EQ(UI_EndlessInstance::ConvertValueText({types, amounts, "Icon_Gift"}), label);
}

TEST(EndlessRewardCycle, AChainThatCannotBeWalkedIsRefused) {
    const EndlessRewardItems coins{{CollectorItemType::Currency}, {100}, "Icon_Currency"};
    EndlessRewardDataConfigSO chain;
    chain.ItemConfigs = {{{coins}}, {{coins}}};
    chain.returnIndex = 1;
    EXPECT_EQ(chain.Problem(), "");
    EXPECT_EQ(chain.IndexAfter(0, 5), 1);
    chain.returnIndex = 2;
    EXPECT_NE(chain.Problem(), "");
    chain.returnIndex = 0;
    chain.ItemConfigs[1].IsIAP = true; // and no product
    EXPECT_NE(chain.Problem(), "");
    chain.ItemConfigs[1] = {{{{CollectorItemType::Clock, CollectorItemType::Rocket}, {1}, "Icon_Gift"}}};
    EXPECT_NE(chain.Problem(), "");
}

// ---- In the game

class EndlessRewardScenario : public Scenario {
protected:
    /// In the lobby at stage 20, the store buying without asking, the chain at `index` since earlier today.
    void StartWithChainAt(int index) {
        StartAtStage(
            20,
            {.sets =
                 {R"(GuidePrefs.Guide={"PiggyBank": true, "LuckyPass": true, "Competition": true, "InfiniteTimeTicket": true, "RemoveAds": true, "FreeCash": true, "StarterPack": true})"},
             .services = {"store=ok"}});
        Main::Data().SetEndlessRewardIndex(index);
        Main::Data().SetEndlessRewardLastOpen(Today());
    }
    static std::string Today() { return DateTime::Now().ToDateString() + "T00:00:00"; }
    void OpenStoreTab() {
        WaitUntil("the store", IAP::IsInitialized);
        Tap("btnTabStore");
        Wait(1);
    }
    void OpenChain() {
        OpenStoreTab();
        Tap("UI_EndlessRewardBtn");
        WaitForScreen("UI_Panel_EndlessReward");
    }
    static int Index() { return Main::Data().EndlessRewardIndex(); }
    static int Coins() { return Prefs::Get<CurrencyPrefs>().Currency.Value(); }
    static const UI_EndlessContents& Row() {
        return *Main::UI().GetPanel<UI_Panel_EndlessReward>()->GetNode().Find<UI_EndlessContents>();
    }
    /// The steps that the slots show, from the first.
    static std::vector<int> Steps() {
        std::vector<int> steps;
        for (const UI_EndlessInstance* view : Row().Views())
            steps.push_back(view->StepIndex());
        return steps;
    }
    /// Presses the claim of the step in that slot: its free button or its price. Gives the path of what took it.
    std::string PressClaim(size_t slot) {
        const Node& claim = Row().Views().at(slot)->GetNode().Need("UI_Claim");
        for (const WidgetInfo& widget : ListWidgets()) {
            if (widget.node->Parent() == &claim) {
                const std::string taker = Pointer::TapTaker(widget.rect.Center())->Path();
                Game().Press(Screen::ToWindow(widget.rect.Center()));
                Game().Release();
                return taker;
            }
        }
        ADD_FAILURE() << "slot " << slot << " has no claim to press";
        return {};
    }
    /// The purchases started since the last look at the store.
    int Purchases() {
        return static_cast<int>(
            std::ranges::count_if(Calls("store"), [](const Json& call) { return call["call"] == "InitiatePurchase"; }));
    }
    /// The goods of the first paid step, "endless01", are on the disk once, with its purchase.
    static void ExpectTheFirstPaidStepSavedOnce() {
        const auto wallet = OnDisk<CurrencyPrefs>();
        EXPECT_EQ(wallet->Currency.Value(), 400 + 1000);
        for (const PrefValue<int>* booster : {&wallet->Clock, &wallet->Balloon, &wallet->Rocket, &wallet->Churu})
            EXPECT_EQ(booster->Value(), 1);
        const PurchaseInfo* bought = OnDisk<AdditionalPrefs>()->GetPurchaseInfo("bpw_endless_01");
        EXPECT_EQ(bought ? bought->PurchaseCount : 0, 1);
    }
    /// Until the row has shifted after a claim.
    void WaitForTheRow() {
        Wait(0.6);
        WaitUntil("the row to settle", [] { return !Row().IsProcessing(); });
        Wait(0.3);
    }
};

TEST_F(EndlessRewardScenario, FreeStepsAreClaimedOnlyFromTheFirstSlotAndADoubleTapGrantsOnce) {
    StartWithChainAt(0);
    OpenChain();
    EXPECT_EQ(Steps(), (std::vector{0, 1, 2, 3}));
    // The second step is dimmed: the dim takes the tap, and nothing moves.
    EXPECT_THAT(PressClaim(1), testing::HasSubstr("btnDim"));
    Wait(1);
    EXPECT_EQ(Index(), 0);

    PressClaim(0);
    Wait(0.1);
    PressClaim(0);
    WaitForTheRow();
    EXPECT_EQ(Index(), 1);
    EXPECT_EQ(Coins(), 400 + 100);
    EXPECT_EQ(Steps(), (std::vector{1, 2, 3, 4}));
    PressClaim(0);
    WaitForTheRow();
    EXPECT_EQ(Index(), 2);
    EXPECT_EQ(Prefs::Get<CurrencyPrefs>().Clock.Value(), 1);
}

TEST_F(EndlessRewardScenario, APaidStepShowsItsPriceEverywhereButSellsOnlyFromTheFirstSlot) {
    StartWithChainAt(1);
    OpenChain();
    ASSERT_EQ(Steps(), (std::vector{1, 2, 3, 4}));
    EXPECT_EQ(Text("UI_EndlessInstance/UI_Claim/btnPurchase/txtCost"), "USD 0.99"); // the topmost: slot 1, dimmed
    Calls("store");
    PressClaim(1);
    Wait(1);
    EXPECT_EQ(Purchases(), 0);
    EXPECT_EQ(Index(), 1);

    PressClaim(0);
    WaitForTheRow();
    PressClaim(0);
    WaitForTheRow();
    EXPECT_EQ(Purchases(), 1);
    EXPECT_EQ(Index(), 3);
    EXPECT_EQ(Coins(), 400 + 1000);
    const CurrencyPrefs& wallet = Prefs::Get<CurrencyPrefs>();
    EXPECT_EQ(wallet.Clock.Value(), 1 + 1);
    EXPECT_EQ(wallet.Rocket.Value(), 1);
    EXPECT_EQ(Steps(), (std::vector{3, 4, 5, 6}));
}

// A store that answers after the page has closed, or that hands over again at a start a purchase that a kill cut short:
// the step is paid for all the same, so it is granted, and only once.
TEST_F(EndlessRewardScenario, APaidStepCompletedWithItsPageClosedIsGrantedOnceAndTheChainMovesOn) {
    StartWithChainAt(2);
    WaitUntil("the store", IAP::IsInitialized);
    IAP::PurchaseProduct(Sku("endless01"));
    Wait(1.5);
    EXPECT_EQ(Index(), 3);
    EXPECT_EQ(Coins(), 400 + 1000);
    ExpectTheFirstPaidStepSavedOnce();
    OpenChain();
    EXPECT_EQ(Steps(), (std::vector{3, 4, 5, 6}));
    EXPECT_EQ(Coins(), 400 + 1000);
}

/// Where the chain stood when a purchase of "endless01" (step 2) was cut short by a kill, and where it stands after the
/// store has handed the purchase over again at the next start.
class EndlessRewardDeliveredAgain : public EndlessRewardScenario,
                                    public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(EndlessRewardDeliveredAgain, IsGrantedOnceAndMovesTheChainOnOnce) {
    const auto [before, after] = GetParam();
    const std::string data =
        std::filesystem::temp_directory_path() / fmt::format("whiskfall-endless-{}-{}", getpid(), before);
    std::filesystem::remove_all(data);
    Files::WriteAtomic(Files::Join(data, "store/purchases.json"),
                       R"({"pending": {"GPA.cut-short": "bpw_endless_01"}, "owned": []})");
    const std::string today = DriverOptions{}.now.substr(0, 10) + "T00:00:00";
    Files::WriteAtomic(Files::Join(data, "settings.json"),
                       Json{{"EndlessRewardIndex", before}, {"EndlessRewardLastOpen", today}}.dump());
    StartAtStage(
        20,
        {.dataDir = data,
         .sets = {
             R"(GuidePrefs.Guide={"PiggyBank": true, "LuckyPass": true, "Competition": true, "RemoveAds": true, "FreeCash": true, "StarterPack": true})"}});
    WaitUntil("the store", IAP::IsInitialized);
    Wait(1);
    EXPECT_EQ(Index(), after);
    ExpectTheFirstPaidStepSavedOnce();
    Quit();
    std::filesystem::remove_all(data);
}

// At the step still, or moved on already by the claim that the kill cut short before its goods were saved.
INSTANTIATE_TEST_SUITE_P(EndlessRewardScenario, EndlessRewardDeliveredAgain,
                         testing::Values(std::pair{2, 3}, std::pair{3, 3}),
                         [](const auto& test) { return fmt::format("FromStep{}", test.param.first); });

TEST_F(EndlessRewardScenario, AfterItsLastStepTheChainGoesOnFromItsReturnStep) {
    const EndlessRewardDataConfigSO& data = *EndlessRewardDataConfigSO::Loaded();
    const int last = data.Count() - 1;
    const int back = data.returnIndex;
    StartWithChainAt(last);
    OpenChain();
    EXPECT_EQ(Steps(), (std::vector{last, back, back + 1, back + 2}));
    ASSERT_TRUE(data.Step(last).IsIAP);
    PressClaim(0);
    WaitForTheRow();
    EXPECT_EQ(Index(), back);
    EXPECT_EQ(Steps(), (std::vector{back, back + 1, back + 2, data.IndexAfter(back, 3)}));
}

// The page is kept by its pool, and a row that moved while it closed would otherwise stay half-shifted and locked.
TEST_F(EndlessRewardScenario, APageClosedWhileItsRowMovesShowsTheChainWhereItStandsWhenItOpensAgain) {
    StartWithChainAt(0);
    OpenChain();
    PressClaim(0);
    Wait(0.75);
    Tap("UI_EndlessReward/btnClose");
    WaitForScreenToClose("UI_Panel_EndlessReward");
    Tap("UI_EndlessRewardBtn");
    WaitForScreen("UI_Panel_EndlessReward");
    EXPECT_EQ(Steps(), (std::vector{1, 2, 3, 4}));
    PressClaim(0);
    WaitForTheRow();
    EXPECT_EQ(Index(), 2);
}

TEST_F(EndlessRewardScenario, ANewCycleStartsTheChainAgainOnceAndTheNextOpeningKeepsItsPlace) {
    StartWithChainAt(7);
    Main::Data().SetEndlessRewardLastOpen("2020-01-06T12:00:00");
    OpenStoreTab();
    EXPECT_EQ(Index(), 0);
    EXPECT_EQ(Main::Data().EndlessRewardLastOpen().substr(0, 10), DateTime::Now().ToDateString());

    Main::Data().SetEndlessRewardIndex(7);
    Tap("btnTabHome");
    Wait(0.5);
    OpenChain();
    EXPECT_EQ(Index(), 7);
    EXPECT_EQ(Steps(), (std::vector{7, 8, 9, 10}));
}

} // namespace
} // namespace wf
