// The card collection: its calendar and its tables, the rolls of its packs, its sets and chests, the change of season,
// and the developer's card tools, played through the game where a player would see them.
#include "collection/cards/card_manager.h"
#include "collection/cards/card_sprite.h"
#include "collection/cards/develop/card_simulation_engine.h"
#include "collection/cards/develop/ui_popup_card_simulator.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "engine/base/random.h"
#include "lobby/develop/dev_mode_flags.h"
#include "save/prefs.h"
#include "save/records/card_prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/guide_prefs.h"
#include "save/records/lucky_pass_prefs.h"
#include "scenarios/lobby/lobby_scenario.h"
#include "ui/screens/ui_manager.h"
#include "ui/screens/ui_screen.h"

#include <sys/wait.h>
#include <unistd.h>

namespace wf {
namespace {

// Shortens the tables of dates below. The parts of the time that are left out are zero, so
// Utc(2026, 8, 1) is midnight.
DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime::FromDate(year, month, day, hour, minute, second);
}

TEST(CardSeasonSchedule, EachSeasonEndsWhereTheNextBeginsAndTheLastOneStaysAfterItsEnd) {
    struct Case {
        DateTime utc;
        CardSeasonVersion version;
        bool isActive;
    };
    using enum CardSeasonVersion;
    // The dates lie on both sides of each change: the second season begins on 1 May at 08:00, and
    // one second earlier the first still runs. From 1 August on nothing is active, but the version
    // stays V2.
    const Case cases[] = {
        {Utc(2026, 3, 2, 9), V1, true}, {Utc(2026, 5, 1, 7, 59, 59), V1, true},
        {Utc(2026, 5, 1, 8), V2, true}, {Utc(2026, 7, 31, 23, 59, 59), V2, true},
        {Utc(2026, 8, 1), V2, false},   {Utc(2026, 12, 29), V2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utc.ToString());
        EXPECT_EQ(CardSeasonSchedule::GetVersionAt(c.utc), c.version);
        EXPECT_EQ(CardSeasonSchedule::IsActiveAt(c.utc), c.isActive);
    }
    // A forced version counts as active whatever the date is, even in December. The override is
    // shared by the whole process, so it has to be reset at the end or later tests would see the
    // first season.
    CardSeasonSchedule::Override = V1;
    EXPECT_TRUE(CardSeasonSchedule::IsActiveAt(Utc(2026, 12, 29)));
    EXPECT_EQ(CardSeasonSchedule::CurrentVersion(), V1);
    CardSeasonSchedule::Override.reset();
}

TEST(CardData, ASecondSeasonIdOfAnotherShapeCountsForNothing) {
    struct Case {
        std::string_view id;
        int star, pool, number;
        CardRarity rarity;
    };
    // An id is read as star, pool and number. With two or four parts all three are zero; with
    // three parts only the unreadable one is, so "x-1-02" keeps pool 1 and number 2. A star of 0
    // still gives the rarity Star1.
    const Case cases[] = {{"5-2-07", 5, 2, 7, CardRarity::Star5},
                          {"1-2", 0, 0, 0, CardRarity::Star1},
                          {"1-2-3-4", 0, 0, 0, CardRarity::Star1},
                          {"x-1-02", 0, 1, 2, CardRarity::Star1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const CardStaticDataV2 card = CardStaticDataV2::Parse(c.id, 4);
        EXPECT_EQ(std::tie(card.Star, card.Pool, card.Number), std::tie(c.star, c.pool, c.number));
        // The set comes from the argument and not from the id, so it survives an id that can't be
        // read.
        EXPECT_EQ(card.SetId, 4);
        EXPECT_EQ(card.GetRarity(), c.rarity);
    }
}

TEST(CardConfig, APackHoldsAsManyCardsAsItsSlotsAndDuplicatesEarnTheirStars) {
    using enum CardPackType;
    // The count and the slots are given by separate functions, so a slot added to a pack must show
    // up in its count too.
    for (const CardPackType pack : {Brown, Blue, Green, Pink, Navy})
        EXPECT_EQ(CardConfig::V2_GetCardCountPerPack(pack), std::ssize(CardConfig::V2_PackSlotStars(pack)));
    EXPECT_EQ(CardConfig::V1_GetCardCountPerPack(Brown), 2);
    EXPECT_EQ(CardConfig::V1_GetCardCountPerPack(Navy), 6);
    // A pack value that the enum doesn't have falls back on two cards, the same as Brown.
    EXPECT_EQ(CardConfig::V1_GetCardCountPerPack(static_cast<CardPackType>(9)), 2);
    EXPECT_EQ(CardConfig::DuplicatePoints(CardRarity::Gold), 6);
    // An unknown rarity still earns one point, so a duplicate is never worth nothing.
    EXPECT_EQ(CardConfig::DuplicatePoints(static_cast<CardRarity>(0)), 1);
}

// ---- The simulator

CardDatabaseV2 SmallDatabase() {
    // Twelve cards, of which the first eight are in pool 1 and the last four in pool 2. That is
    // small enough for both pools to fill within the rounds that the seeded test allows.
    CardDatabaseV2 database;
    for (int n = 1; n <= 12; ++n) {
        const int pool = n <= 8 ? 1 : 2;
        // The stars go round from 1 to 5, so the seventh card gets 6 % 5 + 1 = 2 and the id
        // "2-1-07".
        CardStaticDataV2 card = CardStaticDataV2::Parse(fmt::format("{}-{}-{:02}", (n - 1) % 5 + 1, pool, n), 1);
        // In the first weight the pool 2 cards have 0. In the second they have 3 each, 12 together
        // against 8 for the pool 1 cards. This row copies the id, so it must be added before the
        // card is moved into the list below.
        database.ProbabilityTable.push_back({card.CardId, pool == 1 ? 1.0f : 0.0f, pool == 1 ? 1.0f : 3.0f});
        database.CardList.push_back(std::move(card));
    }
    return database;
}

TEST(CardSimulation, ASeededRunComesOutTheSameAndFillsThePoolsInOrder) {
    const CardDatabaseV2 database = SmallDatabase();
    // The fixed seed makes the two runs comparable, and 60 rounds have to be enough for all five
    // runs to fill both pools.
    const CardSimulationSettings settings{.CycleCount = 60, .IntervalSize = 10, .RunCount = 5, .Seed = 7};
    const CardSimulationResult first = CardSimulationEngine(database).Run(settings);
    const CardSimulationResult second = CardSimulationEngine(database).Run(settings);
    EXPECT_EQ(first.Pool1Complete, second.Pool1Complete);
    EXPECT_EQ(first.Pool2Complete, second.Pool2Complete);
    // A run is listed only if it completed the pool, so five entries mean that none ran out of
    // rounds. It also guards the indexing in the loop below.
    ASSERT_EQ(first.Pool2Complete.size(), 5u);
    for (size_t run = 0; run < 5; ++run)
        EXPECT_LT(first.Pool1Complete[run], first.Pool2Complete[run]) << "the second pool opens after the round";
    // The run ends with a snapshot at the round that filled both pools.
    const CardSimulationRun& last = *first.LastRun;
    EXPECT_EQ(last.Snapshots.back().Cycle, first.Pool2Complete.back());
    EXPECT_EQ(last.Snapshots.back().Pool2Percent, 100.0f);
}

TEST(CardSimulation, WithoutCardsNoPoolIsEverCompleteAndTheTextSaysSo) {
    const CardDatabaseV2 empty;
    // No seed is given here, which the text below has to show as "seed=random".
    const CardSimulationSettings settings{.CycleCount = 25, .IntervalSize = 10, .RunCount = 2};
    const CardSimulationResult result = CardSimulationEngine(empty).Run(settings);
    EXPECT_TRUE(result.Pool1Complete.empty());
    std::vector<int> cycles;
    for (const CardSimulationSnapshot& shot : result.LastRun->Snapshots)
        cycles.push_back(shot.Cycle);
    // A snapshot is taken every 10 rounds and once more at the last round, even though 25 is no
    // multiple of the interval.
    EXPECT_THAT(cycles, testing::ElementsAre(10, 20, 25));

    const std::string text = UI_Popup_CardSimulator::MilestonesText(settings, result, 3);
    EXPECT_THAT(text, testing::HasSubstr("seed=random"));
    EXPECT_THAT(text, testing::HasSubstr("  Pool1 100%   : 미도달 (2 runs, cap=25)"));
    EXPECT_THAT(*UI_Popup_CardSimulator::Csv(result), testing::EndsWith("25\t0.00\t0.00\t0\t0\t0\t275\n"));
}

// ---- In the game

class CardScenario : public LobbyScenario {
protected:
    /// In the lobby with every screen that greets the player closed, but `wanted`.
    void StartCards(std::string now = "2026-03-02T09:00:00Z", std::string_view wanted = "") {
        // Each session that a test starts uses the same data folder, so a later one finds what an
        // earlier one saved.
        DriverOptions options{.dataDir = _dataDir, .now = std::move(now)};
        // Marks these two guides as already shown. Without the "Card" entry the how-to page of the
        // cards would open in the lobby and cover what the tests tap.
        options.sets.push_back(R"(GuidePrefs.Guide={"Card": true, "FreeCash": true})");
        StartAtStage(100, options);
        WaitForScene("LobbyScene");
        CloseAllBut(wanted);
    }
    /// Plays an earlier session in another process, in the same data folder; with `kill` it ends without a goodbye.
    bool PlayElsewhere(const std::function<void()>& run, bool kill = false) {
        // The child is a copy of the test process, so whatever the earlier session leaves in
        // memory dies with it. Only the files in the data folder reach the parent.
        const pid_t child = fork();
        if (child == 0) {
            run();
            // Quit is skipped for a kill, so the disk then holds only what was saved while the
            // session was still playing.
            if (!kill)
                Quit();
            // Failed checks in the child are unknown to the parent, so they travel in the exit
            // code. _exit leaves at once, without running the parent's cleanup or the remaining
            // tests in the child.
            _exit(HasFailure() ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A child that died from a signal didn't exit normally and counts as failed too, so
        // callers have to assert the result.
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    void TearDown() override {
        // The base class ends its part first, and only then is the folder removed that the session
        // was using.
        LobbyScenario::TearDown();
        std::filesystem::remove_all(_dataDir);
    }
    CardManager& Cards() { return Main::Card(); }
    CardPrefs& Record() { return Prefs::Get<CardPrefs>(); }
    /// Owns the cards of a first-season set, none of them new.
    void OwnSetV1(int setId) {
        // Works on a copy of the list and hands it back as a whole. Entries are simply added, so
        // calling this twice for one set would list its cards twice.
        std::vector<CardOwnedEntry> owned = Record().OwnedCards();
        for (const CardStaticData* card : Cards().GetCardsBySetId(setId))
            owned.push_back({card->GetUniqueKey(), 1, false});
        Record().SetOwnedCards(std::move(owned));
    }
    /// A last session of the first card season, with set 3 complete and unclaimed and two of the pass's levels owed.
    bool PlayAprilWithAFullSetAndThePassOwing() {
        return PlayElsewhere([this] {
            // The day before the second season begins, so this session still plays in the first
            // one.
            StartCards("2026-04-30T09:00:00Z");
            OwnSetV1(3);
            LuckyPassPrefs& pass = Prefs::Get<LuckyPassPrefs>();
            pass.Level.SetValue(3);
            pass.GetRewardInfo(1);
            pass.GetRewardInfo(2);
        });
    }
    void OwnEveryCardV1() {
        for (int set = 1; set <= 14; ++set)
            OwnSetV1(set);
    }

private:
    // The process id keeps tests that run side by side out of each other's folder. The path is
    // made before any fork, so a child keeps the parent's path although its own id differs.
    const std::string _dataDir = (std::filesystem::temp_directory_path() / fmt::format("cards-{}", getpid())).string();
};

TEST_F(CardScenario, EveryCardAndSetOfBothSeasonsHasItsPicturesWordsAndRewards) {
    StartCards();
    // Here the sprite is looked up with Find and checked, so a failure names the missing picture
    // and the test goes on to the next.
    const auto expectSprite = [](const std::string& name) { EXPECT_TRUE(Sprite::Find(name)) << name; };
    const auto expectWord = [](std::string_view table, const std::string& key) {
        EXPECT_TRUE(Main::Locale().ExistsKey(table, key)) << table << "/" << key;
    };
    for (const CardSeasonVersion version : CardSeasonSchedule::AllVersions()) {
        const ICardVersionHandler& season = Cards().GetHandler(version);
        const std::vector<std::unique_ptr<ICardSet>> sets = season.GetAllSets();
        ASSERT_FALSE(sets.empty());
        for (size_t i = 0; i < sets.size(); ++i) {
            const ICardSet& set = *sets[i];
            // The ids must match the positions in the list. Widget names and pictures are derived
            // from the id, so a gap would shift or lose them.
            EXPECT_EQ(set.SetId(), static_cast<int>(i) + 1) << "set ids run from 1 without gaps";
            EXPECT_EQ(set.GetTotalCardCount(), 9);
            expectSprite(set.GetCategorySpriteKey());
            expectSprite(CardSprite::GetPopupBoxSpriteKey(set.SetId()));
            expectSprite(CardSprite::GetPopupRibbonSpriteKey(set.SetId()));
            // The ASSERT has to come first, because front() on an empty list is undefined.
            ASSERT_FALSE(set.CollectorItems().empty());
            expectSprite(CardSprite::GetRewardItemSpriteKey(set.CollectorItems().front().Type));
            for (const ICardData* card : set.GetCards()) {
                expectSprite(card->GetFrontSpriteKey());
                expectSprite(card->GetBackSpriteKey());
                EXPECT_NE(card->GetLocalizedName(), "") << card->GetUniqueKey();
            }
        }
    }
    // The first season keeps the names of its sets in the "General" table, while the second looks
    // up its cards by their id in "Card_V2".
    for (int set = 1; set <= 14; ++set)
        expectWord("General", Cards().GetCardSetData(set)->SetName);
    const CardDatabaseV2& second = *Cards().GetCardDatabaseV2();
    for (const CardStaticDataV2& card : second.CardList) {
        expectWord("Card_V2", card.CardId);
        // A card of the list must also have a row in the probability table; the two are filled
        // separately, so one can be missing from the other.
        EXPECT_TRUE(second.GetProbability(card.CardId)) << card.CardId;
    }
    EXPECT_FALSE(Cards().GetCardSetDatabase()->AllClearRewards.empty());
    EXPECT_FALSE(second.AllClearRewards.empty());
}

TEST_F(CardScenario, APinkPackWithoutANewCardRaisesThePityAndEachDuplicateEarnsItsStars) {
    StartCards();
    // With every card owned, each draw has to be a duplicate, which makes the points and the
    // failed pity predictable.
    OwnEveryCardV1();
    const std::vector<const CardStaticData*> pink = Cards().OpenPack(CardPackType::Pink);
    ASSERT_EQ(pink.size(), 5u);
    int points = 0;
    for (const CardStaticData* card : pink) {
        points += CardConfig::DuplicatePoints(card->Rarity);
        // One copy was owned before the pack, so any card drawn must now stand at two or more.
        EXPECT_GE(Cards().GetCardCount(*card), 2);
        EXPECT_FALSE(card->IsNew());
    }
    EXPECT_GE(pink.front()->Rarity, CardRarity::Star3);
    EXPECT_EQ(Record().PinkPackFailStack.Value(), 1);
    // The chest's points started at zero, so they must equal the sum of what each rarity earns,
    // for example 6 for a gold card.
    EXPECT_EQ(Record().BonusChestPoints.Value(), points);

    // A navy pack leads with a card of four stars or more, and leaves the pity alone.
    const std::vector<const CardStaticData*> navy = Cards().OpenPack(CardPackType::Navy);
    ASSERT_EQ(navy.size(), 6u);
    EXPECT_GE(navy.front()->Rarity, CardRarity::Star4);
    EXPECT_EQ(Record().PinkPackFailStack.Value(), 1);

    // From a stack of two the pity card is certain while a card is missing.
    Record().PinkPackFailStack.SetValue(2);
    // Takes a single card out of the full collection, so that exactly one card is left for the
    // pity to give.
    std::vector<CardOwnedEntry> owned = Record().OwnedCards();
    std::erase_if(owned, [](const CardOwnedEntry& entry) { return entry.Key == "v1:7-3"; });
    Record().SetOwnedCards(owned);
    EXPECT_EQ(Cards().OpenPack(CardPackType::Pink).front()->GetUniqueKey(), "v1:7-3");
    // Drawing the missing card clears the stack, so the next pity has to build up again from zero.
    EXPECT_EQ(Record().PinkPackFailStack.Value(), 0);
}

TEST_F(CardScenario, APackIsOpenedDealtAndTurnedAndItsLastTapShowsTheDuplicatesPoints) {
    StartCards();
    Cards().GetCardPack(CardPackType::Green);
    // The pack has to be on the screen before the first tap, and the short wait after it lets the
    // popup settle.
    WaitForScreen("UI_Popup_CardPackOpen");
    Wait(0.5);
    Tap("UI_Popup_CardPackOpen/Dim");
    Wait(0.3);
    Tap("UI_Popup_CardPackOpen/Dim"); // in the middle of the show it does nothing
    Wait(3);
    ASSERT_TRUE(IsOpen("UI_Popup_CardPackOpen"));
    int shown = 0, marked = 0;
    // The cards are counted from the list of widgets on the screen, so this checks what the player
    // sees and not what was recorded.
    const Json widgets = Do("ui")["nodes"];
    for (const Json& node : widgets) {
        const std::string path = node["path"];
        // A card counts only once its front picture shows, so one that is still face down is left
        // out. The comparison adds 0 or 1 for each widget.
        shown += path.ends_with("/Content/UI_Card_Item") && node.value("sprite", "").starts_with("Card_front_");
        marked += path.ends_with("/UI_Card_Item/imgNew");
    }
    EXPECT_EQ(shown, 4);
    // The player starts without cards, so each distinct card owned came from this pack. If one of
    // the four came twice, the marks are one fewer than the cards.
    EXPECT_EQ(marked, Cards().GetAllUniqueOwnedCount()) << "a new card is marked once";
    Tap("UI_Popup_CardPackOpen/Dim");
    WaitForScreenToClose("UI_Popup_CardPackOpen");
}

TEST_F(CardScenario, ASetIsClaimedOnlyOnceItsRewardIsTakenSoAKillBeforeThatLosesNothing) {
    ASSERT_TRUE(PlayElsewhere(
        [this] {
            // This session is cut off while the reward is still on the screen: the set is
            // complete, its page is open, and nothing has been taken yet.
            StartCards();
            OwnSetV1(1);
            Tap("btnTabCard");
            Wait(1);
            Tap("Set01");
            WaitForScreen("UI_Panel_RewardPage");
            EXPECT_TRUE(IsOpen("UI_Popup_CardCollection"));
            EXPECT_TRUE(Record().ClaimedSetRewards().empty());
            // Leaving the game for the background comes before the kill, so the test then looks at
            // what was on the disk at that moment.
            Do("minimize");
        },
        true));
    EXPECT_TRUE(OnDisk<CardPrefs>()->ClaimedSetRewards().empty());

    StartCards();
    // Taken before the set is tapped, so that the difference of 300 below comes from this one
    // reward.
    const int coins = Coins();
    Tap("btnTabCard");
    Wait(1);
    Tap("Set01");
    WaitForScreen("UI_Panel_RewardPage");
    Tap("UI_Panel_RewardPage/Background");
    WaitForScreenToClose("UI_Panel_RewardPage");
    // The claim is recorded only after the page was tapped and closed. Recording it earlier would
    // lose the reward for a player whose game ends in between.
    EXPECT_THAT(Record().ClaimedSetRewards(), testing::ElementsAre(1));
    EXPECT_EQ(Coins(), coins + 300);
    CloseAllBut("");
    EXPECT_EQ(Text("Set01/CollectionSlider/txtCollectionCount"), Main::Locale().Get("General", "Completed"));
    Tap("Set01");
    Wait(1.5);
    EXPECT_FALSE(IsOpen("UI_Panel_RewardPage")) << "a set pays once";
}

TEST_F(CardScenario, AChestPaysEveryRewardEvenWhenItsPopupIsClosedHalfWay) {
    StartCards();
    // Gives exactly the price of the middle chest, which is why the points are back at zero after
    // the purchase.
    Cards().AddBonusPoints(250);
    const int balloons = Get("CurrencyPrefs.Balloon").get<int>();
    Tap("btnTabCard");
    Wait(1);
    Tap("UI_Receiver_BonusChest");
    WaitForScreen("UI_Popup_Card_BonusChest");
    Tap("ChestMedium/btnPurchase");
    // Closes the uppermost popup while the chest's rewards are still being shown. The three packs
    // and the balloon must come all the same.
    Main::UI().GetPopup<UI_Popup>()->Close();
    Wait(1);
    EXPECT_EQ(Record().BonusChestPoints.Value(), 0);
    EXPECT_EQ(std::ranges::count(OpenScreens(), "UI_Popup_CardPackOpen"), 3);
    EXPECT_EQ(Get("CurrencyPrefs.Balloon").get<int>(), balloons + 1);
}

TEST_F(CardScenario, ASaveRightAfterAChestIsBoughtHoldsAllThatItPays) {
    StartCards();
    Cards().AddBonusPoints(250);
    Tap("btnTabCard");
    Wait(1);
    Tap("UI_Receiver_BonusChest");
    WaitForScreen("UI_Popup_Card_BonusChest");
    Tap("ChestMedium/btnPurchase");
    Do("focus off"); // the player leaves at once, and the game may then be killed
    // The saves may still be on their way to the disk, so the files are read only after the writes
    // have finished.
    Prefs::WaitForWrites();
    // The saved records are read before the focus returns. Anything that the game pays only later
    // would be in the live record and not in these copies, and the comparisons below would fail.
    const std::unique_ptr<CardPrefs> saved = OnDisk<CardPrefs>();
    const int savedBalloons = OnDisk<CurrencyPrefs>()->Balloon.Value();
    Do("focus on");
    Wait(1);
    const auto cards = [](const CardPrefs& record) {
        int count = 0;
        // Adds up the copies and not the entries, so a pack that brought only duplicates still
        // counts.
        for (const CardOwnedEntry& entry : record.OwnedCards())
            count += entry.Count;
        return count;
    };
    EXPECT_EQ(saved->BonusChestPoints.Value(), Record().BonusChestPoints.Value());
    EXPECT_EQ(cards(*saved), cards(Record())) << "the cards of all three packs";
    EXPECT_EQ(savedBalloons, Get("CurrencyPrefs.Balloon").get<int>());
}

TEST_F(CardScenario, AFirstSeasonSaveAfterItsEndPaysItsLeftoversOnceThenShowsTheSecond) {
    ASSERT_TRUE(PlayElsewhere([this] {
        // Plays on the default date in March, in the first season, and quits normally, so the full
        // set and the 40 points are saved.
        StartCards();
        OwnSetV1(2);
        Cards().AddBonusPoints(40);
    }));
    // The reward page is kept open while the other greeting screens are closed, since it is what
    // this test has to tap.
    StartCards("2026-06-01T09:00:00Z", "UI_Panel_RewardPage");
    const int clocks = Get("CurrencyPrefs.Clock").get<int>();
    // The record holds 0 for the first season and 1 for the second. It may change only after the
    // leftovers are taken; otherwise a game closed on this page would forget them.
    EXPECT_EQ(Record().LastActiveVersion.Value(), 0) << "the old season is not left before they are taken";
    EXPECT_EQ(Record().BonusChestPoints.Value(), 40);
    Tap("UI_Panel_RewardPage/Background");
    Wait(1);
    EXPECT_EQ(Get("CurrencyPrefs.Clock").get<int>(), clocks + 2);
    EXPECT_EQ(Record().LastActiveVersion.Value(), 1);
    // The 40 points belong to the old season and must not carry over into the new one's chests.
    EXPECT_EQ(Record().BonusChestPoints.Value(), 0);
    EXPECT_EQ(Cards().CurrentVersion(), CardSeasonVersion::V2);
    CloseAllBut("");
    Tap("btnTabCard");
    Wait(1);
    EXPECT_EQ(Text("Set01"), Main::Locale().Get("Card_V2", "cardset-01"));
}

TEST_F(CardScenario, TheOldSeasonStaysWhileThePassOwesRewardsAndChangesOnceTheyAreClaimed) {
    ASSERT_TRUE(PlayAprilWithAFullSetAndThePassOwing());
    StartCards("2026-05-04T09:00:00Z");
    // Rewards owed outside the card collection hold the change back, so the version stays V1
    // although the date is already in the second season.
    ASSERT_TRUE(Cards().HasPendingExternalRewards());
    EXPECT_EQ(Cards().CurrentVersion(), CardSeasonVersion::V1);
    EXPECT_EQ(Record().LastActiveVersion.Value(), 0);

    // What the pass's reveal does once its rewards are claimed.
    Cards().TryCommitVersionTransition();
    WaitForScreen("UI_Panel_RewardPage");
    Tap("UI_Panel_RewardPage/Background");
    Wait(1);
    EXPECT_EQ(Record().LastActiveVersion.Value(), 1);
    EXPECT_EQ(Cards().CurrentVersion(), CardSeasonVersion::V2);
    // A second call must find nothing to pay, since the change has already been recorded.
    Cards().TryCommitVersionTransition();
    Wait(1);
    EXPECT_FALSE(IsOpen("UI_Panel_RewardPage")) << "the leftovers are paid once";
}

// The pass's season's end lets the card collection move on, and then offers the new pass's premium track: what the old
// card season still owes is shown over both, not left under them until they are closed.
TEST_F(CardScenario, AtTheSeasonsEndTheOldCardSeasonsLeftoversComeBeforeTheNewPassAndItsOffer) {
    ASSERT_TRUE(PlayAprilWithAFullSetAndThePassOwing());
    StartCards("2026-05-04T09:00:00Z");
    // Marks the pass's guide as shown, so that the tap on the icon leads on to the season's end.
    Prefs::Get<GuidePrefs>().SetGuide("LuckyPass", true);
    Tap("UI_LuckyPassIcon"); // the pass's page hands over to its season's end
    WaitForScreen("UI_Popup_LuckyPassReveal");
    Tap("UI_LuckyPass_ClaimButton");
    Wait(1.5);
    ASSERT_TRUE(IsOpen("UI_Popup_LuckyPassPurchase"));
    // The tap reports the widget that it really hit. With the offer open as well, a hit inside the
    // reward page proves that this page lies on top.
    const std::string hit = Do("tap UI_Panel_RewardPage/Background")["hit"];
    EXPECT_TRUE(hit.starts_with("@UI_Root/UI_Panel_RewardPage/")) << hit;
    Wait(1);
    EXPECT_EQ(Record().LastActiveVersion.Value(), 1);
    EXPECT_TRUE(IsOpen("UI_Popup_LuckyPassPurchase")) << "the offer waits its turn";
}

TEST_F(CardScenario, TheTimeLeftCountsDownAcrossADayAndTheEndAndBackAgain) {
    StartCards("2026-07-30T23:58:00Z");
    // The season ends at midnight after 31 July, one day and two minutes away, which is shown as
    // "1d 0h".
    EXPECT_EQ(Cards().GetRemainTime(), "1d 0h");
    // 150 seconds later it is 00:00:30 on 31 July. What is left is 23 hours, 59 minutes and 30
    // seconds, and the seconds are dropped.
    Do("clock 150");
    EXPECT_EQ(Cards().GetRemainTime(), "23h 59m");
    // Another full day leads to 30 seconds past the end, where the remaining time is empty and not
    // negative.
    Do("clock 86400");
    EXPECT_EQ(Cards().GetSeasonStatus(), CardSeasonStatus::After);
    EXPECT_EQ(Cards().GetRemainTime(), "");
    EXPECT_EQ(Cards().GetSeasonRemainTimeText(), Main::Locale().Get("General", "ComingSoon"));
    // Takes back both steps, 150 + 86400 = 86550 seconds, so the status and the text must be those
    // of the start again.
    Do("clock -86550");
    EXPECT_EQ(Cards().GetSeasonStatus(), CardSeasonStatus::Active);
    EXPECT_EQ(Cards().GetRemainTime(), "1d 0h");
}

TEST_F(CardScenario, APlayerWhoReachesTheCardsIsShownHowTheyWorkOnceAndLandsOnTheirTab) {
    // The "Card" guide is left unset here, unlike in StartCards, so that the how-to page opens.
    StartAtStage(100, {.sets = {R"(GuidePrefs.Guide={"FreeCash": true})"}});
    WaitForScene("LobbyScene");
    CloseAllBut("UI_Panel_Card_InfoPage");
    WaitForScreen("UI_Panel_Card_InfoPage");
    // The page is closed as often as it takes, so the test doesn't depend on how many parts the
    // guide has.
    while (IsOpen("UI_Panel_Card_InfoPage")) {
        Tap("UI_Panel_Card_InfoPage/Panel/UI_InfoPage/btnClose");
        Wait(0.5);
    }
    EXPECT_EQ(Get("GuidePrefs.Guide")["Card"], true);
    EXPECT_TRUE(IsVisible("UI_Card"));
}

TEST_F(CardScenario, AClockSetBackBeforeTheSeasonReachedKeepsItAndItsPoints) {
    ASSERT_TRUE(PlayElsewhere([this] {
        StartCards("2026-06-01T09:00:00Z");
        Cards().AddBonusPoints(30);
    }));
    // The clock now lies before the second season's start. The season that was reached is on
    // record and wins over the date, so the 30 points must not be cleared as if a season had
    // changed.
    StartCards("2026-04-30T09:00:00Z");
    EXPECT_EQ(Cards().CurrentVersion(), CardSeasonVersion::V2);
    EXPECT_EQ(Record().LastActiveVersion.Value(), 1);
    EXPECT_EQ(Record().BonusChestPoints.Value(), 30);
    Tap("btnTabCard");
    Wait(1);
    EXPECT_EQ(Text("Set01"), Main::Locale().Get("Card_V2", "cardset-01"));
}

TEST_F(CardScenario, TheHiddenButtonOverTheLockedTabOpensTheCardPanelAndStepsTheSeason) {
    // No season runs on this date, so the tab is locked and the panel can be reached only through
    // the button that lies over it.
    StartCards("2026-12-29T09:00:00Z");
    Tap("btnTabCard");
    Wait(1);
    EXPECT_FALSE(IsVisible("UI_Card"));
    for (int tap = 0; tap < 20; ++tap)
        Tap("btnOpenDevCard");
    WaitForWidget("PassPassPassFass");
    Tap("InputPassword");
    Do("type 5867390");
    Do("key Return");
    ASSERT_TRUE(IsVisible("UI_DevCard/Panel"));

    // Each tap steps the forced season on: from none to V1, then to V2, then back to none. The
    // version that follows the date would be V2, so V1 shows that the override works.
    Tap("btnForceV2");
    Wait(0.5);
    EXPECT_EQ(Cards().CurrentVersion(), CardSeasonVersion::V1);
    Tap("btnGetBlue");
    WaitForScreen("UI_Popup_CardPackOpen");
    // The prefix of the key tells the season that a card belongs to, so the pack must have been
    // drawn from the forced one.
    EXPECT_EQ(Record().OwnedCards().front().Key.substr(0, 3), "v1:");
    Main::UI().GetPopup<UI_Popup>()->Close();
    Wait(1);
    Tap("btnForceV2");
    Wait(0.5);
    EXPECT_EQ(Cards().CurrentVersion(), CardSeasonVersion::V2);
    Tap("btnFillPool1");
    // Filling the first pool has to open the second at once, without a pack being opened.
    EXPECT_EQ(Record().UnlockedPool.Value(), 2);
    Tap("btnForceV2");
    Wait(0.5);
    // The last step must clear the override and not force a version that happens to match the
    // date, because a forced season counts as active and the tab would stay open.
    EXPECT_FALSE(CardSeasonSchedule::Override);
    Tap("UI_DevCard/Panel/btnClose");
    Wait(0.5);
    EXPECT_FALSE(IsVisible("UI_Card")) << "no season runs today";
}

} // namespace
} // namespace wf
