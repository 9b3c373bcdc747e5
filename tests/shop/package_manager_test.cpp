// The packs' rule book without a screen: the windows and their 08:00 edges, the interval packs' cycles, the travel
// deal's weekly tier, the levelled rows, and the grant of a pack whose popup was not there when its purchase came.
#include "core/core_test.h"
#include "core/data/data_manager.h"
#include "core/data/package_data.h"
#include "events/progression/meow_chef/meow_chef_manager.h"
#include "lobby/profile/profile_manager.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/package_prefs.h"
#include "save/records/play_prefs.h"
#include "save/records/profile_prefs.h"
#include "shop/packages/package_manager.h"

#include <fstream>

namespace wf {
namespace {

using enum PackageType;

// The constructor adds the managers without calling Initialize() on the packs. A test with tables
// of its own calls Load() first, and one that needs the travel deal settled calls Initialize() or
// Restart() after that.
class Packages : public CoreTest {
protected:
    Packages() {
        Main::Add<DataManager>();
        Main::Add<MeowChefManager>();
        Main::Add<PackageManager>();
    }

    /// Tables of this test's own, in place of the shipped ones.
    static void Load(std::initializer_list<std::pair<std::string_view, std::string_view>> files) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the tables are read below. Opening it empties an older file of the same type.
        for (const auto& [type, json] : files)
            std::ofstream(Files::Join(Files::DataDir(), fmt::format("{}PackageDataTable.json", type))) << json;
        Main::Data().LoadPackageDataTables(Files::DataDir());
    }
    /// The next start of the game, as far as the packs see it.
    static void Restart() {
        // The save records and the table files outlive the managers, so a test sees what the packs
        // carry over. The tables are read again before Initialize(), into the new DataManager.
        Main::Shutdown();
        Main::Add<DataManager>().LoadPackageDataTables(Files::DataDir());
        Main::Add<MeowChefManager>();
        Main::Add<PackageManager>().Initialize();
    }
    static PackageManager& Package() { return Main::Package(); }
    static PackagePrefs& Record() { return Prefs::Get<PackagePrefs>(); }
    static void SetStage(int stage) { Prefs::Get<PlayPrefs>().Stage.SetValue(stage); }
};

// Five levels of 5 points each. The currency rows add up to 100 + 300 + 500 = 900 and the clock
// rows to 2 + 4 = 6, sums that the grant test below relies on.
constexpr std::string_view kFiveRows = R"({"PackageType": "Valentine", "DisplayType": "LimitedTime",
    "StartDate": "2027-02-01 08:00:00", "EndDate": "2027-02-22 08:00:00", "Rewards": [
    {"Level": 1, "RequiredValue": 5, "Type": "Currency", "Amount": 100}, {"Level": 2, "RequiredValue": 5, "Type": "Clock", "Amount": 2},
    {"Level": 3, "RequiredValue": 5, "Type": "Currency", "Amount": 300}, {"Level": 4, "RequiredValue": 5, "Type": "Clock", "Amount": 4},
    {"Level": 5, "RequiredValue": 5, "Type": "Currency", "Amount": 500}]})";

// The weekend sale runs from Saturday 08:00 to Monday 08:00, the one-choice sale from Friday 08:00
// to the same Monday. Each also needs a stage: the weekend sale opens at 15, where the one-choice
// sale is still closed; at 24 both are open.
TEST_F(Packages, WeeklyWindowsOpenAtEightUtcAndCloseOnMonday) {
    struct Case {
        const char* now;
        int stage;
        bool weekend;
        bool friday;
    };
    SetStage(60);
    for (const Case& each : std::vector<Case>{
             {"2027-01-02T07:59:59Z", 60, false, true}, // Saturday before 08:00: last week's weekend is over
             {"2027-01-02T08:00:00Z", 60, true, true},
             {"2027-01-04T07:59:59Z", 60, true, true}, // Monday
             {"2027-01-04T08:00:00Z", 60, false, false},
             {"2026-12-31T12:00:00Z", 60, false, false}, // Thursday
             {"2027-01-01T07:59:59Z", 60, false, false},
             {"2027-01-01T08:00:00Z", 60, false, true},
             {"2027-01-03T23:00:00Z", 60, true, true},
             {"2027-01-02T09:30:00Z", 14, false, false},
             {"2027-01-02T09:30:00Z", 15, true, false},
             {"2027-01-02T09:30:00Z", 24, true, true},
         }) {
        SetClock(each.now);
        SetStage(each.stage);
        EXPECT_EQ(Package().IsWeekendSaleActive(), each.weekend) << each.now << " at stage " << each.stage;
        EXPECT_EQ(Package().IsOneChoiceSaleActive(), each.friday) << each.now << " at stage " << each.stage;
    }
    // From Saturday 09:30 to Monday 08:00 is 46 hours and 30 minutes. The weekend text keeps
    // counting in hours past a day, while the other splits 46 hours into 1d 22h and drops the
    // minutes.
    SetClock("2027-01-02T09:30:00Z");
    EXPECT_EQ(Package().GetWeekendRemainingTimeText(), "46:30:00");
    EXPECT_EQ(Package().GetOneChoiceRemainingTimeText(), "1d 22h");
}

TEST_F(Packages, AWeeklyPackBoughtCountsUntilTheNextWindowEvenWithTheClockMovedBack) {
    SetStage(60);
    SetClock("2027-01-02T09:30:00Z");
    Package().RecordCyclePurchase(Weekend);
    EXPECT_TRUE(Package().IsWeekendPurchased());
    EXPECT_FALSE(Package().IsOneChoicePurchased());
    WallClock::Advance(-2 * 3600); // back into the Friday, before the weekend's window
    EXPECT_FALSE(Package().IsWeekendSaleActive());
    // This is only 6 days and 22.5 hours after the purchase, yet it no longer counts: a purchase
    // belongs to its window and is not held for seven full days.
    SetClock("2027-01-09T08:00:00Z");
    EXPECT_TRUE(Package().IsWeekendSaleActive());
    EXPECT_FALSE(Package().IsWeekendPurchased());
}

TEST_F(Packages, AnIntervalPackShowsThreeDaysAndRestsOneFromTheDayItWasFirstSeen) {
    Load({{"Spring", R"({"PackageType": "Spring", "DisplayType": "Interval", "StartDate": "2027-03-01 08:00:00",
                         "EndDate": "2027-03-12 08:00:00", "Rewards": [{"Level": 1, "RequiredValue": 1, "Type": "Clock", "Amount": 1}]})"}});
    SetClock("2027-02-28T10:00:00Z");
    EXPECT_FALSE(Package().IsOnSale(Spring));
    EXPECT_EQ(Record().GetSaleStartTime(Spring), DateTime{}); // a question before the start starts nothing
    SetClock("2027-03-02T10:00:00Z");
    // The first question inside the dates fixes the origin at 2 March 10:00, and the cycles count
    // from there, not from the StartDate.
    EXPECT_TRUE(Package().IsOnSale(Spring));
    EXPECT_EQ(Package().GetRemainTimeText(Spring), "3d 0h");
    struct Case {
        const char* now;
        bool onSale;
    };
    // From 2 March 10:00 the sale runs to 5 March 10:00 and returns on 6 March 10:00. The 10th is
    // 8 days on, exactly two cycles of 4, so a third begins. The 14th would begin a fourth, but
    // the EndDate was the 12th.
    for (const Case& each : std::vector<Case>{{"2027-03-05T09:59:00Z", true},
                                              {"2027-03-05T10:00:00Z", false},
                                              {"2027-03-06T09:59:00Z", false},
                                              {"2027-03-06T10:00:00Z", true},
                                              {"2027-03-02T09:00:00Z", true}, // the clock set back before the origin
                                              {"2027-03-10T10:00:00Z", true},
                                              {"2027-03-14T10:00:00Z", false}}) { // that cycle begins after the end
        SetClock(each.now);
        EXPECT_EQ(Package().IsOnSale(Spring), each.onSale) << each.now;
    }
}

constexpr std::string_view kSevenTiers = R"({"PackageType": "TravelDeal", "Products": [{"SkuId": "TravelDeal01"},
    {"SkuId": "TravelDeal02"}, {"SkuId": "TravelDeal03"}, {"SkuId": "TravelDeal04"}, {"SkuId": "TravelDeal05"},
    {"SkuId": "TravelDeal06"}, {"SkuId": "TravelDeal07"}]})";

TEST_F(Packages, TheTravelDealClimbsForWeeksBoughtAndFallsForWeeksSkipped) {
    Load({{"TravelDeal", kSevenTiers}});
    SetClock("2027-01-01T09:00:00Z");
    Package().Initialize();
    EXPECT_EQ(Record().TravelDealLastSettleDate(), "2027-01-01");
    EXPECT_EQ(Package().GetTravelDealCurrentTier(), 0); // the first settlement keeps it

    // Plays one week: buys or skips, moves the clock on by exactly seven days and restarts,
    // because Initialize() settles the tier. The variant is noted before the restart, since each
    // new week has to bring a different one.
    const auto nextWeek = [](bool buy) {
        if (buy)
            Package().RecordCyclePurchase(TravelDeal);
        const int variant = Record().TravelDealVariantIndex();
        WallClock::Advance(7 * 24 * 3600);
        Restart();
        EXPECT_NE(Record().TravelDealVariantIndex(), variant);
        return Package().GetTravelDealCurrentTier();
    };
    EXPECT_EQ(nextWeek(false), 0);
    // Skipping at tier 0 left it at 0, the bottom. From 5, one bought week reaches the top, 6, the
    // last index of seven products, and another changes nothing.
    Record().SetTravelDealTier(5);
    EXPECT_EQ(nextWeek(true), 6);
    EXPECT_EQ(nextWeek(true), 6);
    EXPECT_EQ(nextWeek(false), 5);
    EXPECT_EQ(Package().GetTravelDealCurrentSku(), Sku("TravelDeal06"));

    // A clock set back a week finds another key, and settles that week again: it was bought.
    WallClock::Advance(-7 * 24 * 3600);
    // Four weeks from 1 January lead to the 29th, and one back to the 22nd. The week before that,
    // of the 15th, had a purchase, so the tier climbs from 5 to 6.
    Restart();
    EXPECT_EQ(Package().GetTravelDealCurrentTier(), 6);
}

TEST_F(Packages, TheTravelDealSellsItsLastProductAboveItsList) {
    Load(
        {{"TravelDeal",
          R"({"PackageType": "TravelDeal", "Products": [{"SkuId": "A"}, {"SkuId": "B"}, {"SkuId": "C"}, {"SkuId": "D"}]})"}});
    // Tiers outside the list are clamped: with four products 6 gives the last, index 3, and -1 the
    // first.
    EXPECT_EQ(Package().GetTravelDealSku(6), Sku("D"));
    EXPECT_EQ(Package().GetTravelDealSku(-1), Sku("A"));
    EXPECT_EQ(Package().GetExclusiveIndexBySku(TravelDeal, Sku("C")), 2);
    EXPECT_EQ(Package().GetExclusiveIndexBySku(Weekend, Sku("C")), -1);
    // 0 and 5 lie just outside the valid variants 1 to 4. The getter picks a valid one and stores
    // it, so the record is read only after the call.
    for (const int stored : {0, 5}) {
        Record().SetTravelDealVariantIndex(stored);
        const int variant = Package().GetTravelDealVariantIndex();
        EXPECT_TRUE(1 <= variant && variant <= 4) << variant;
        EXPECT_EQ(Record().TravelDealVariantIndex(), variant);
    }
}

TEST_F(Packages, ABoughtPackReachesItsRowsOnlyAsFarAsItsTableGoes) {
    Load({{"Valentine", kFiveRows}});
    SetClock("2027-02-02T10:00:00Z");
    EXPECT_TRUE(Package().IsOnSale(Valentine));
    EXPECT_FALSE(Package().CanClaimReward(Valentine, 0));
    EXPECT_TRUE(Package().GetUnclaimedRewards(Valentine).empty());

    // The 30 is the number of days the pack stays owned. Buying this way fills all five levels at
    // once, and the pack leaves the sale although its dates run on to 22 February.
    ASSERT_TRUE(Package().PurchaseImmediate(Valentine, 30));
    EXPECT_FALSE(Package().IsOnSale(Valentine));
    EXPECT_TRUE(Package().IsMaxLevel(Valentine));
    EXPECT_EQ(Package().GetUnclaimedRewards(Valentine).size(), 5u);
    EXPECT_TRUE(Package().ReceiveReward(Valentine, 1));
    EXPECT_FALSE(Package().ReceiveReward(Valentine, 1));
    EXPECT_FALSE(Package().CanClaimReward(Valentine, 1));
    EXPECT_EQ(Package().GetUnclaimedRewards(Valentine).size(), 4u);

    // The table lost two rows since: the level still says five, but there is nothing to claim past the third.
    Record().SetLevel(Valentine, 5);
    Load({{"Valentine", R"({"PackageType": "Valentine", "Rewards": [{"Level": 1, "RequiredValue": 5, "Type": "Clock"},
        {"Level": 2, "RequiredValue": 5, "Type": "Clock"}, {"Level": 3, "RequiredValue": 5, "Type": "Clock"}]})"}});
    EXPECT_TRUE(Package().CanClaimReward(Valentine, 2));
    EXPECT_FALSE(Package().CanClaimReward(Valentine, 3));
    EXPECT_FALSE(Package().CanClaimReward(Valentine, -1));

    // The reduced table has no dates, so the time left comes from the purchase and its 30 days.
    // One second past them the pack has expired.
    EXPECT_EQ(Package().GetRemainTimeText(Valentine), "30d 0h");
    EXPECT_FALSE(Package().IsExpired(Valentine));
    WallClock::Advance(30 * 24 * 3600 + 1);
    EXPECT_TRUE(Package().IsExpired(Valentine));
    EXPECT_EQ(Package().GetRemainTimeText(Valentine), "만료됨");
}

TEST_F(Packages, ProgressFillsOneLevelAtATime) {
    Load({{"Valentine", kFiveRows}});
    // Writes the bare purchase, without the full levels that PurchaseImmediate() gives, so
    // progress starts from level 0.
    Record().SetPurchaseRecord(Valentine, 30);
    // A level needs 5 points. Of these 10, 5 complete level 1 and the rest is dropped, not carried
    // over, which leaves progress at 0.
    Package().AddProgress(Valentine, 10);
    EXPECT_EQ(Record().GetLevel(Valentine), 1);
    EXPECT_EQ(Record().GetProgress(Valentine), 0);
    Package().AddProgress(Valentine, 2);
    Package().AddProgress(Valentine, 10); // 3 were missing to the next level
    EXPECT_EQ(Record().GetLevel(Valentine), 2);
    EXPECT_TRUE(Package().CanClaimReward(Valentine, 1));
    EXPECT_FALSE(Package().CanClaimReward(Valentine, 2));
}

TEST_F(Packages, TimeLeftReadsInItsLargestTwoUnits) {
    EXPECT_EQ(PackageManager::FormatTimeSpan(TimeSpan::FromHours(29)), "1d 5h");
    EXPECT_EQ(PackageManager::FormatTimeSpan(TimeSpan::FromSeconds(59 * 60 + 3)), "59m 3s");
    EXPECT_EQ(PackageManager::FormatTimeSpan(TimeSpan::FromMinutes(200)), "3h 20m");
    EXPECT_EQ(PackageManager::FormatTimeSpan({}), "만료됨");
    EXPECT_EQ(PackageManager::FormatTimeSpan(TimeSpan::FromSeconds(-5)), "만료됨");
}

TEST_F(Packages, APurchaseThatNoPopupGrantedIsGrantedOnceHere) {
    Load(
        {{"Valentine", kFiveRows},
         {"Weekend",
          R"({"PackageType": "Weekend", "Products": [{"SkuId": "WeekendClock", "Rewards": [{"Type": "Clock", "Amount": 3}]},
                          {"SkuId": "WeekendAll", "Rewards": [{"Type": "Currency", "Amount": 50}]}]})"}});
    SetClock("2027-02-06T09:30:00Z");
    Main::Add<ProfileManager>().Initialize();
    CurrencyPrefs& currency = Prefs::Get<CurrencyPrefs>();
    const int coins = currency.Currency.Value();

    // The mark says that the purchase was already granted elsewhere. It cancels one grant and is
    // used up by it, so the first call below does nothing and the second grants the pack.
    Package().MarkPurchaseHandled(Sku("ValentinePack"));
    Package().GrantIfUnhandled(Sku("ValentinePack"));
    EXPECT_FALSE(Package().IsPurchased(Valentine));

    Package().GrantIfUnhandled(Sku("ValentinePack"));
    EXPECT_TRUE(Package().IsPurchased(Valentine));
    EXPECT_EQ(Record().GetPurchaseInfo(Valentine).EndPackageDate, DateTime::UtcNow().AddDays(30));
    // The grant claims the rows as well, so 900 coins and 6 clocks are paid out and nothing stays
    // open to be claimed a second time.
    EXPECT_EQ(currency.Currency.Value(), coins + 900);
    EXPECT_EQ(currency.Clock.Value(), 6);
    EXPECT_TRUE(Package().GetUnclaimedRewards(Valentine).empty());
    ProfilePrefs& profile = Prefs::Get<ProfilePrefs>();
    EXPECT_THAT(profile.UnlockedAvatars(), testing::Contains(ProfileAvatarType::Avatar_ValentinePack));

    // Adds the 3 clocks of this one product, 6 + 3 = 9; the 50 coins of its neighbour WeekendAll
    // are not paid. The weekly purchase time is recorded too.
    Package().GrantIfUnhandled(Sku("WeekendClock"));
    EXPECT_EQ(currency.Clock.Value(), 9);
    EXPECT_EQ(currency.Currency.Value(), coins + 900);
    EXPECT_EQ(Record().GetLastPurchaseTime(Weekend), DateTime::UtcNow());

    Package().GrantIfUnhandled(Sku("TigerPack"));
    EXPECT_TRUE(Package().IsPurchased(Tiger));
    Package().GrantIfUnhandled(Sku("Coin_1000"));
    EXPECT_EQ(currency.Currency.Value(), coins + 900);
}

} // namespace
} // namespace wf
