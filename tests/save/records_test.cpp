// The live records: their events, their dirty marks and their few rules.
#include "save/pref_tools.h"
#include "save/records/additional_prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/device/almedia_prefs.h"
#include "save/records/guide_prefs.h"
#include "save/records/lucky_pass_prefs.h"
#include "save/records/meta_prefs.h"
#include "save/records/package_prefs.h"
#include "save/records/play_prefs.h"
#include "save/records/profile_prefs.h"
#include "save/save_test.h"

#include "engine/base/json.h"

namespace wf {
namespace {

using Records = SaveTest;
using testing::ElementsAre;

TEST_F(Records, AValueTellsItsListenersInOrderAndItsDisplayLagsBehind) {
    std::vector<std::string> heard;
    PrefValue<int> value(5, nullptr);
    const auto listen = [&](Event<int>& event, std::string name) {
        // The name is copied because the listener outlives this call.
        event.Add([&heard, name](int now) { heard.push_back(name + std::to_string(now)); });
    };
    listen(value.OnValueChanged, "changed ");
    listen(value.OnValueDecreased, "down ");
    listen(value.OnValueIncreased, "up ");
    listen(value.OnDisplayValueChanged, "shown ");
    value.SetValue(3);
    value.SetValue(3);
    value.Add(1);
    EXPECT_EQ(value.DisplayValue(), 5);
    value.SetDisplayValue(5);
    value.DisplayValueSync();
    value.DisplayValueSync();
    // The direction is told before the change, although its listeners were added later. Setting 3
    // twice is told once, and so is nothing for a display already at 5. Synchronising tells its
    // listeners each time, even when the display is up to date.
    EXPECT_THAT(heard, ElementsAre("down 3", "changed 3", "up 4", "changed 4", "shown 4", "shown 4"));
    // 4 plus the largest int stops at the largest int instead of wrapping round to a negative
    // number.
    value.Add(INT32_MAX);
    EXPECT_EQ(value.Value(), INT32_MAX);
}

TEST_F(Records, LosingFocusWritesWhatChangedAndNothingElse) {
    Prefs::Initialize();
    // A second call must not add a second reaction to the loss of focus.
    Prefs::Initialize();
    Scope scope;
    int warnings = 0;
    // The listener changes a record just before the save, and the change must still be included.
    // It runs once in all: 1 + 10 gives the 11 found on disk, where a second run would leave 12.
    Prefs::OnBeforeSave.Add(&scope, [&] { Prefs::Get<PlayPrefs>().Stage.SetValue(++warnings + 10); });
    Prefs::SaveAll();
    Runtime::SetFocus(false);
    Runtime::SetFocus(true);
    EXPECT_THAT(SavedFiles(), ElementsAre("PlayPrefs.dat"));
    // The display is not stored. A loaded value shows itself at once, so both are 11.
    EXPECT_EQ(OnDisk<PlayPrefs>()->Stage.DisplayValue(), 11);

    Prefs::DeleteAll();
    EXPECT_TRUE(SavedFiles().empty());
    // Deleting removes the files, while the live records keep their values.
    EXPECT_EQ(Prefs::Get<PlayPrefs>().Stage.Value(), 11);
}

TEST_F(Records, AKeyThatNamesNoRecordIsLoggedAndChangesNothing) {
    const std::pair<Action, std::string> cases[] = {
        {[] { EXPECT_EQ(Prefs::Get("ShopPrefs"), nullptr); },
         "[PrefSystem] Get<ShopPrefs>(): PrefData is not registered."},
        {[] { Prefs::Load("ShopPrefs"); }, "[PrefSystem] Load<ShopPrefs>(): Type is not found"},
        {[] { Prefs::Save("ShopPrefs", true); }, "[PrefSystem] Save(ShopPrefs): Data is not loaded."},
    };
    for (const auto& [operation, line] : cases) {
        operation();
        // Taking the log after each operation shows that it wrote exactly one line.
        EXPECT_THAT(Log::TakeProblems(), ElementsAre(testing::HasSubstr(line)));
    }
    Prefs::OnChanged("ShopPrefs");
    EXPECT_FALSE(Prefs::IsDirty("ShopPrefs"));
    Prefs::WaitForWrites();
    EXPECT_TRUE(SavedFiles().empty());
}

TEST_F(Records, SomeOperationsMarkTheirRecordOnlyTheFirstTime) {
    const auto check = [](PrefData& record, const Action& operation, bool first, bool again) {
        for (const bool marks : {first, again}) {
            operation();
            EXPECT_EQ(Prefs::IsDirty(record.Key()), marks) << record.Key();
            // Saving clears the mark, so the second round sees only what the repeated operation
            // does.
            Prefs::SaveAll();
        }
    };
    auto& play = Prefs::Get<PlayPrefs>();
    auto& currency = Prefs::Get<CurrencyPrefs>();
    auto& guide = Prefs::Get<GuidePrefs>();
    auto& pass = Prefs::Get<LuckyPassPrefs>();
    auto& packs = Prefs::Get<PackagePrefs>();
    auto& profile = Prefs::Get<ProfilePrefs>();
    auto& wall = Prefs::Get<AlmediaPrefs>();
    // This setter marks the record even when the value stays -1.
    check(
        play, [&] { play.SetRetryCount(-1); }, true, true);
    check(
        currency, [&] { currency.SetLivesUseTime(9); }, true, false);
    // A negative amount is ignored and so never marks the record.
    check(
        currency, [&] { currency.AddCurrency(-5); }, false, false);
    // Merely asking for an unknown guide stores an entry for it, which is a change the first time.
    // The question about a reward below behaves the same way, the one about a package does not.
    check(
        guide, [&] { EXPECT_FALSE(guide.GetGuide("Save")); }, true, false);
    check(
        guide, [&] { guide.SetGuide("Save", true); }, true, false);
    check(
        pass, [&] { EXPECT_FALSE(pass.IsNormalRewardReceived(5)); }, true, false);
    check(
        packs, [&] { EXPECT_FALSE(packs.GetPurchaseInfo(PackageType::Tiger).IsPurchased); }, false, false);
    check(
        profile, [&] { profile.UnlockPremiumFrame(ProfileFrameType::Frame_Red); }, true, false);
    check(
        wall, [&] { wall.Migrate(2); }, true, false);
}

TEST_F(Records, ClearKeepsListenersParentsAndTheOnceOnlyFlags) {
    PlayPrefs& play = Prefs::Get<PlayPrefs>();
    play.Stage.SetValue(9);
    play.SetIsAcceptedRating(true);
    // This clears the mark, so the one found below must come from what follows.
    Prefs::SaveAll();
    Scope scope;
    std::vector<int> heard;
    play.Stage.OnValueChanged.Add(&scope, [&](int stage) { heard.push_back(stage); });
    play.Clear();
    play.Stage.Add(1);
    // Clear puts the stage back from 9 to 1 without telling anyone, so the first thing heard is
    // the 2. The listener and the link to the record have survived.
    EXPECT_THAT(heard, ElementsAre(2));
    EXPECT_TRUE(Prefs::IsDirty("PlayPrefs"));
    EXPECT_TRUE(play.IsAcceptedRating());
}

TEST_F(Records, BuyingAgainUpdatesTheOneEntry) {
    AdditionalPrefs history;
    SetClock("2026-03-02T09:00:00Z");
    history.AddPurchase("coins", "first");
    history.CancelPurchase("coins");
    SetClock("2026-03-04T21:05:09Z");
    history.AddPurchase("coins", "second");
    // A purchase without a product is logged and adds no entry.
    history.AddPurchase("", "third");
    EXPECT_EQ(Log::TakeProblems().size(), 1u);
    ASSERT_EQ(history.PurchaseInfoes().size(), 1u);
    const PurchaseInfo& info = *history.GetPurchaseInfo("coins");
    // Buying again after a cancellation raises the count from 1 to 2, keeps the first date,
    // replaces the transaction and the last date, and removes the cancellation.
    EXPECT_EQ(std::tie(info.PurchaseCount, info.TransactionID, info.FirstPurchaseDate, info.LastPurchaseDate,
                       info.CancelDate),
              std::make_tuple(2, "second", "2026-03-02 09:00:00", "2026-03-04 21:05:09", std::nullopt));
}

TEST_F(Records, OnlySomeCountsOfAdsWatchedAreMilestones) {
    AdditionalPrefs& counters = Prefs::Get<AdditionalPrefs>();
    Scope scope;
    std::vector<int> heard;
    AdditionalPrefs::OnAdWatchMilestone.Add(&scope, [&](int count) { heard.push_back(count); });
    // The counts include the neighbours of 10 and 50, so a milestone told one too early or too
    // late would show.
    for (const int count : {1, 2, 9, 10, 11, 20, 49, 50, 51, 60, 255})
        counters.SetIsDayWatchInterstitial(static_cast<uint8_t>(count));
    // The counter is a single byte: 255 + 1 becomes 0, which is no milestone.
    counters.SetIsDayWatchInterstitial(counters.IsDayWatchInterstitial() + 1);
    EXPECT_EQ(counters.IsDayWatchInterstitial(), 0);
    EXPECT_THAT(heard, ElementsAre(1, 10, 20, 50));
}

TEST_F(Records, ToolsSetAValueLoudlyOrNotAtAll) {
    PrefTools::SetOnLoad("PlayPrefs.Stage", 13);
    // Set on load, the display follows at once instead of lagging behind.
    EXPECT_EQ(Prefs::Get<PlayPrefs>().Stage.DisplayValue(), 13);

    const std::pair<const char*, Json> bad[] = {{"NoPrefs.Stage", 1},
                                                {"PlayPrefs", 1},
                                                {"PlayPrefs.Stage", "2"},
                                                {"PlayPrefs.Stage", 1.5},
                                                {"LuckyPassPrefs.Level", 256},
                                                {"StatPrefs.AverageAttempts", 1},
                                                {"CardPrefs.ClaimedSetRewards", Json::array({1, "x"})}};
    // Unknown paths, wrong types, fractions and 256 for a one-byte field must be refused, not
    // rounded or cut to fit.
    for (const auto& [path, value] : bad)
        EXPECT_THROW(PrefTools::Set(path, value), std::exception) << path;
    EXPECT_EQ(PrefTools::Get("PlayPrefs.Stage"), 13);
    // The 1 before the bad element must not be left behind: a list is taken whole or not at all.
    EXPECT_EQ(PrefTools::Get("CardPrefs.ClaimedSetRewards"), Json::array());
}

} // namespace
} // namespace wf
