// The kitty fish quest's rules: its days, its count of clears in a row, the tile game and what it pays.
#include "core/main.h"
#include "engine/base/random.h"
#include "events/progression/kitty_fish_quest/kitty_fish_quest_manager.h"
#include "events/progression/kitty_fish_quest/ui_panel_kitty_fish_quest_mini_game.h"
#include "events/progression/kitty_fish_quest/ui_popup_kitty_fish_quest.h"
#include "platform/clock.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "scenarios/scenario.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

using Anim = KittyFishQuestPendingAnimType;
using Tier = MiniGameRewardTier;

// Most tests call the quest's manager directly, without playing stages, and compare what it leaves
// in the record. Pending and Analytics turn that into plain values which one assertion can compare
// whole.
class KittyFishQuestTest : public Scenario {
protected:
    /// 2026-12-31 is a Thursday.
    void StartOn(const std::string& now, int stage = 30) {
        DriverOptions options;
        options.now = now;
        StartAtStage(stage, options);
    }
    static KittyFishQuestManager& Quest() { return Main::KittyFishQuest(); }
    static KittyFishQuestPrefs& Record() { return Prefs::Get<KittyFishQuestPrefs>(); }
    // A tuple lets a test check the kind of animation and both of its steps together.
    static std::tuple<Anim, int, int> Pending() {
        const KittyFishQuestPendingAnimData& data = Record().PendingAnimData();
        return {data.Type, data.FromStep, data.ToStep};
    }
    /// The parameters of each report of that name since the last look.
    Json Analytics(std::string_view name) {
        // The look uses up the reports of all names, not just the one asked for. Two names from
        // the same span therefore cannot be read by two calls in a row.
        Json found = Json::array();
        for (const Json& call : Calls("cloudanalytics"))
            if (call["args"].value("name", "") == name)
                found.push_back(call["args"]["parameters"]);
        return found;
    }
    /// Plays the tile game's turns on a layout of its own.
    static void Turn(std::initializer_list<Tier> tiers) {
        // Completion goes by how often a tier was turned, not by which tile, so index 0 will do
        // for all of them.
        for (const Tier tier : tiers)
            Record().AddFlippedTile(0, tier);
    }
};

TEST_F(KittyFishQuestTest, RunsFromThursdayToMondayAtEightEitherWayRoundTheClock) {
    StartOn("2026-12-31T07:59:00Z");
    // The seconds are added to the current time, so each step builds on the one before. The
    // manager is told of the foreground after each move and before the schedule is read.
    const auto activeAfter = [&](int seconds) {
        Do(fmt::format("clock {}", seconds));
        Quest().OnForeground();
        return Quest().IsScheduleActive();
    };
    EXPECT_FALSE(Quest().IsScheduleActive());    // still Wednesday
    EXPECT_TRUE(activeAfter(60));                // Thursday 08:00
    EXPECT_FALSE(activeAfter(-1));               // back to 07:59:59
    // The first second undoes the step back and returns to Thursday 08:00:00. Four days less one
    // second then lead to the last active moment.
    EXPECT_TRUE(activeAfter(1 + 4 * 86400 - 1)); // Monday 07:59:59
    EXPECT_FALSE(activeAfter(1));                // Monday 08:00
    EXPECT_TRUE(activeAfter(-1));
}

TEST_F(KittyFishQuestTest, IsLockedBelowStageThirtyAndReadyFromIt) {
    StartOn("2026-12-31T09:00:00Z", 29);
    EXPECT_FALSE(Quest().IsContentUnlocked());
    EXPECT_EQ(Quest().State(), KittyFishQuestState::None);
    Set("PlayPrefs.Stage", 30);
    // The stage was written straight into the save; this call moves the quest from None to Ready.
    Quest().OnForeground();
    EXPECT_EQ(Quest().State(), KittyFishQuestState::Ready);
    EXPECT_TRUE(Quest().ShouldShowInLobby());
}

TEST_F(KittyFishQuestTest, ClearsInARowOpenTheTileGameAndALossStartsTheCountAgain) {
    StartOn("2026-12-31T09:00:00Z");
    Quest().OnLevelClear(); // not started: nothing counts
    EXPECT_EQ(Quest().GetCurrentLevelProgress(), 0);
    Quest().StartAdventure();
    ASSERT_TRUE(Quest().IsPlaying());
    EXPECT_EQ(Quest().CurrentConcept(), "KittyFishQuest");

    // No animation is played between the clears, and the pending data describes the last step
    // alone, from 2 to 3.
    for (int i = 0; i < 3; ++i)
        Quest().OnLevelClear();
    EXPECT_EQ(Pending(), std::tuple(Anim::StepForward, 2, 3));
    // Drops the reports made so far, so that the next look finds only those of the loss.
    Calls("cloudanalytics");
    Quest().OnLevelFail();
    EXPECT_EQ(Pending(), std::tuple(Anim::Failed, 3, 0));
    EXPECT_EQ(Analytics("bpw_KFQ_step_fail"), Json::parse(R"([{"stage": "0"}])"));

    // All five are needed again because the loss took the three from before. The fifth leaves a
    // StageClear in place of a StepForward and opens the tile game.
    for (int i = 0; i < 5; ++i)
        Quest().OnLevelClear();
    EXPECT_EQ(Pending(), std::tuple(Anim::StageClear, 4, 5));
    EXPECT_EQ(Quest().State(), KittyFishQuestState::MiniGame);
    EXPECT_EQ(Analytics("bpw_KFQ_step_reached"), Json::parse(R"([{"stage": "0"}])"));
    Quest().OnLevelFail(); // in the tile game a loss costs nothing
    EXPECT_EQ(Quest().GetCurrentLevelProgress(), 5);
}

TEST_F(KittyFishQuestTest, ALayoutHasFiveCoinsFourBagsAndThreeFishAndStaysAsStored) {
    StartOn("2026-12-31T09:00:00Z");
    const std::vector<Tier> layout = Quest().GenerateTileLayout();
    ASSERT_EQ(layout.size(), 12);
    EXPECT_EQ(std::ranges::count(layout, Tier::Coin), 5);
    EXPECT_EQ(std::ranges::count(layout, Tier::Bag), 4);
    EXPECT_EQ(std::ranges::count(layout, Tier::Fish), 3);
    // A second call gives back the stored layout. A new shuffle would let a player change the
    // tiles by coming back.
    EXPECT_EQ(Quest().GenerateTileLayout(), layout);
    // Waits only for writes already under way and asks for no save, so the generating call must
    // have started the write itself.
    Prefs::WaitForWrites();
    EXPECT_EQ(OnDisk<KittyFishQuestPrefs>()->TileLayout().size(), 12); // written at once

    // Fewer tiles than the tiers want take what fits, and never write past their end.
    Random random(7);
    // Six places are filled tier by tier: five coins, then one of the four bags, and no fish.
    const std::vector<Tier> few = MakeShuffledTileLayout(6, random);
    EXPECT_EQ(std::ranges::count(few, Tier::Coin), 5);
    EXPECT_EQ(std::ranges::count(few, Tier::Bag), 1);
    // Two places more than the twelve tiles of the tiers still give a layout of the full size.
    EXPECT_EQ(MakeShuffledTileLayout(14, random).size(), 14);
}

TEST_F(KittyFishQuestTest, TheFirstTierTurnedThreeTimesWinsAndTheClaimMovesTheQuestOn) {
    StartOn("2026-12-31T09:00:00Z");
    Tier tier{};
    int amount = -1;
    // Two coins, two bags and one fish: no tier has three yet. The amount is still written, going
    // from -1 to 0.
    Turn({Tier::Coin, Tier::Bag, Tier::Coin, Tier::Bag, Tier::Fish});
    EXPECT_FALSE(Quest().CheckMiniGameComplete(tier, amount));
    EXPECT_EQ(amount, 0);
    Turn({Tier::Coin});
    ASSERT_TRUE(Quest().CheckMiniGameComplete(tier, amount));
    EXPECT_EQ(tier, Tier::Coin);
    EXPECT_EQ(amount, 100);

    Calls("cloudanalytics");
    // The claim pays for stage 0, moves on to stage 1 and clears the turned tiles. Tiles left over
    // would count towards the next game.
    Quest().OnRewardClaimed();
    EXPECT_EQ(Analytics("bpw_KFQ_mini_step_coin"), Json::parse(R"([{"stage": "0", "reward_num": "100"}])"));
    EXPECT_EQ(Quest().GetCurrentStage(), 1);
    EXPECT_EQ(Quest().State(), KittyFishQuestState::Ready);
    EXPECT_TRUE(Record().FlippedTiles().empty());

    // Index 2 is the last of the three stages, so the claim below completes the quest instead of
    // making the next stage Ready.
    Record().CurrentStage.SetValue(2);
    Turn({Tier::Fish, Tier::Fish, Tier::Fish});
    ASSERT_TRUE(Quest().CheckMiniGameComplete(tier, amount));
    EXPECT_EQ(amount, 1000);
    Quest().OnRewardClaimed();
    EXPECT_TRUE(Quest().IsCompleted());
    // Starting a completed quest has no effect.
    Quest().StartAdventure();
    EXPECT_EQ(Quest().State(), KittyFishQuestState::Completed);
}

TEST_F(KittyFishQuestTest, ANewPeriodStartsAfreshAndReportsTheLastPeriodsCoinsOnce) {
    StartOn("2026-12-31T09:00:00Z");
    Quest().StartAdventure();
    // Sets the winning tier directly, without turning tiles. Fish pay 200 at stage 0, and the
    // coins claimed afterwards at stage 1 bring the total to 300.
    Record().SetMiniGameResult(static_cast<int>(Tier::Fish));
    Quest().OnRewardClaimed(); // 200 coins
    Record().CurrentStage.SetValue(1);
    Record().SetMiniGameResult(static_cast<int>(Tier::Coin));
    Quest().OnRewardClaimed(); // 100 more
    Quest().StartAdventure();
    Quest().OnLevelClear();

    Calls("cloudanalytics");
    // Four days on from Thursday 09:00 is Monday 09:00, an hour after the quest has closed.
    Do("clock 345600"); // the next Monday: the quest's rest
    Quest().OnForeground();
    EXPECT_EQ(Analytics("bpw_KFQ_mini_all_coin"), Json::parse(R"([{"reward_amount": "300"}])"));
    EXPECT_EQ(Quest().GetCurrentStage(), 0);
    EXPECT_EQ(Quest().GetCurrentLevelProgress(), 0);
    EXPECT_EQ(Quest().State(), KittyFishQuestState::Ready);
    // The state is Ready again, yet the lobby shows nothing, because the schedule has a say in it
    // too.
    EXPECT_FALSE(Quest().ShouldShowInLobby());
    // The total was used up by the first report, so coming to the foreground again sends none.
    Quest().OnForeground();
    EXPECT_TRUE(Analytics("bpw_KFQ_mini_all_coin").empty());
}

TEST_F(KittyFishQuestTest, AStartTimeOfAnOlderSaveIsForgotten) {
    DriverOptions options;
    options.now = "2026-12-31T09:00:00Z";
    options.sets = {"KittyFishQuestPrefs.LastStartTime=638000000000000000", "KittyFishQuestPrefs.CurrentStage=2"};
    StartAtStage(30, options);
    // The saved stage goes together with the unusable start time. The new start is Thursday 08:00,
    // when the period opened, not 09:00, when the game was launched.
    EXPECT_EQ(Quest().GetCurrentStage(), 0);
    EXPECT_EQ(Record().LastStartTime.Value(), WallClock::ParseIso8601("2026-12-31T08:00:00Z"));
}

TEST_F(KittyFishQuestTest, ATileGameLeftWithEveryTileFaceUpPaysAtOnce) {
    // Killed again and again with the reward screen open, a game may come back with nothing left to turn.
    DriverOptions options;
    options.now = "2026-12-31T09:00:00Z";
    options.sets = {"GuidePrefs.Guide={\"KittyFishQuest\": true, \"TigerPack\": true, \"StarterPack\": true, "
                    "\"InfiniteTimeTicket\": true, \"LuckyPass\": true, \"Competition\": true, "
                    "\"FreeCash\": true, \"RemoveAds\": true, \"PiggyBank\": true}"};
    StartAtStage(30, options);
    Wait(2);
    ASSERT_EQ(OpenScreens(), std::vector<std::string>{}) << "the lobby greets with nothing that takes the taps";
    Quest().StartAdventure();
    for (int clear = 0; clear < 5; ++clear)
        Quest().OnLevelClear();
    // Drops the animation left by the fifth clear, so that it is not waiting when the quest's
    // screens open.
    Record().ClearPendingAnimation();
    Quest().GenerateTileLayout();
    // With all twelve turned, each tier has at least three face up and no tile is left to tap.
    // Opening the panel must lead to the reward by itself.
    for (int tile = 0; tile < 12; ++tile)
        Quest().FlipTile(tile);

    const int coins = Prefs::Get<CurrencyPrefs>().Currency.Value();
    Main::UI().OpenPanel<UI_Panel_KittyFishQuestMiniGame>()->Set();
    WaitForScreen("UI_Panel_RewardPage");
    EXPECT_EQ(Text("UI_Panel_RewardPage/Panel/RewardBox/UI_CollectorItem"), "200") << "three fish are face up";
    Tap("UI_Panel_RewardPage/Background");
    WaitForScreen("UI_Popup_KittyFishQuest");
    // The prize is paid once, and the claim has moved the quest to the next stage.
    EXPECT_EQ(Prefs::Get<CurrencyPrefs>().Currency.Value(), coins + 200);
    EXPECT_EQ(Quest().GetCurrentStage(), 1);
    EXPECT_EQ(Quest().State(), KittyFishQuestState::Ready);
}

TEST_F(KittyFishQuestTest, TheIconsTimeLeftCountsDownWithTheClockAsThePopupsDoes) {
    StartOn("2027-01-03T10:00:30Z"); // Sunday: the quest ends on Monday at 08:00
    const std::string icon = "UI_KittyFishQuestIcon/Image/txtRemainTime";
    WaitForWidget(icon);
    // From Sunday 10:00:30 to Monday 08:00 is 21 hours, 59 minutes and 30 seconds, and the seconds
    // are cut off. The half minute keeps the short waits here from reaching another minute.
    EXPECT_EQ(Text(icon), "21h 59m");
    Do("clock 120");
    Wait(0.1);
    EXPECT_EQ(Text(icon), "21h 57m") << "the lobby stood open for two minutes";
    Main::UI().OpenPopup<UI_Popup_KittyFishQuest>()->Set();
    WaitForScreen("UI_Popup_KittyFishQuest");
    EXPECT_EQ(Text("UI_Popup_KittyFishQuest/Popup/Content/Image/txtRemainTime"), "21h 57m");
    Do("clock 60");
    Wait(0.1);
    // Both texts are compared after the clock has moved under the open popup, so each must be
    // refreshed while it is showing.
    EXPECT_EQ(Text("UI_Popup_KittyFishQuest/Popup/Content/Image/txtRemainTime"), Text(icon));
    EXPECT_EQ(Text(icon), "21h 56m");
    // Undoes the 120 and 60 seconds from before, so the time left has to be able to grow again.
    Do("clock -180"); // and back
    Wait(0.1);
    EXPECT_EQ(Text(icon), "21h 59m");
}

} // namespace
} // namespace wf
