// The web offer wall: its link, the check of its reward, and the one reward that it pays.
#include "scenarios/scenario.h"

#include "core/main.h"
#include "monetize/offerwall/almedia_manager.h"
#include "ui/screens/annoy_manager.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

using testing::HasSubstr;

// Plays the offer wall from its popup: following the link, checking for a reward and claiming it.
// StartInLobby and OpenWall lead to the popup, and the service argument chooses how the reward
// check is answered. Results are read from the saved coins and the AlmediaPrefs record, whose
// HadReward flag tells whether the reward was paid. The migration and cadence tests start the game
// by themselves, because there the popup has to come, or stay away, on its own.
class FreeCash : public Scenario {
protected:
    /// In the lobby, where the wall's popup does not come by itself.
    void StartInLobby(std::vector<std::string> services = {}) {
        // Stage 30 is past the stage from which an unseen FreeCash popup comes up in the lobby, so
        // its flag is set as seen, along with those of the other features.
        StartAtStage(
            30,
            {.sets =
                 {R"(GuidePrefs.Guide={"PiggyBank": true, "LuckyPass": true, "Competition": true, "FreeCash": true, "InfiniteTimeTicket": true, "RemoveAds": true, "StarterPack": true})"},
             .services = std::move(services)});
    }
    int Coins() { return Get("CurrencyPrefs.Currency").get<int>(); }
    void OpenWall() {
        Main::UI().OpenPopup<UI_Popup_FreeCash>()->Set();
        WaitForScreen("UI_Popup_FreeCash");
    }
};

TEST_F(FreeCash, TheLinkCarriesTheIdsEscaped) {
    StartInLobby();
    // The id holds characters that have a meaning in a query. Unescaped, its & would end the gaid
    // parameter and start another, so & must become %26, = become %3D and the space %20.
    Set("IDPrefs.GAID", "ad&id=1 x");
    OpenWall();
    // Drops the links opened so far, so that the single one expected below is the button's.
    Calls("links");
    Tap("btnLink");
    const std::vector<Json> links = Calls("links");
    ASSERT_EQ(links.size(), 1U);
    const std::string url = links[0]["args"]["url"];
    EXPECT_THAT(url, HasSubstr("/link-account?utm_source=morvelane&utm_medium=offer&"));
    EXPECT_THAT(url, HasSubstr("&gaid=ad%26id%3D1%20x&asid="));
    EXPECT_EQ(Get("AlmediaPrefs.HasClickedLink"), true);
    WaitForScreenToClose("UI_Popup_FreeCash");
}

TEST_F(FreeCash, AFoundRewardIsPaidOnceHoweverOftenItIsClaimed) {
    StartInLobby({"rewards=ok"});
    const int before = Coins();
    OpenWall();
    Tap("btnCheck");
    WaitForScreen("UI_Popup_FreeCashReward");
    EXPECT_EQ(Text("txtCoin"), "500");
    // Two taps follow each other without a wait between them, as from an impatient player. The
    // balance must rise by 500 and not by 1000.
    Game().Tap("btnClaim");
    Game().Tap("btnClaim");
    // Leaves time for a second payment to arrive, which an immediate check could miss.
    Wait(3);
    EXPECT_EQ(Coins(), before + 500);
    EXPECT_EQ(Get("AlmediaPrefs.HadReward"), true);
    EXPECT_FALSE(IsOpen("UI_Popup_FreeCashReward"));
}

class FreeCashCheck : public FreeCash, public testing::WithParamInterface<std::string> {};

// The check button is hidden while a check is under way, which prevents a second one from being
// started. It returns once the failure is dismissed, with the coins and HadReward unchanged.
TEST_P(FreeCashCheck, WithoutARewardTellsThePlayerAndLetsThemTryAgain) {
    StartInLobby({GetParam()});
    const int before = Coins();
    OpenWall();
    Tap("btnCheck");
    EXPECT_FALSE(IsVisible("btnCheck"));
    WaitForScreen("UI_Popup_FreeCashFailed");
    Tap("btnOk");
    WaitForScreenToClose("UI_Popup_FreeCashFailed");
    EXPECT_TRUE(IsVisible("btnCheck"));
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(Get("AlmediaPrefs.HadReward"), false);
}

// No record, a failing database, and one that never answers.
INSTANTIATE_TEST_SUITE_P(Ads, FreeCashCheck, testing::Values("rewards=ask", "rewards=fail", "rewards=never"),
                         [](const auto& test) { return test.param.substr(test.param.find('=') + 1); });

// One saved state from before the launch, and whether the reward popup should then open by itself.
struct MigrationCase {
    const char* name;
    bool hadReward;
    int version;
    bool offeredAgain;
};

class FreeCashMigration : public FreeCash, public testing::WithParamInterface<MigrationCase> {};

// A reward paid under version 1 is offered again. The saved version becomes 2 in each case, even
// when nothing is offered, and the PaidInVersion2 case shows that a record already at 2 gets no
// further offer.
TEST_P(FreeCashMigration, OffersTheRewardAgainOnlyToThoseWhoWerePaidBeforeVersion2) {
    const MigrationCase& test = GetParam();
    StartAtStage(30, {.sets = {fmt::format("AlmediaPrefs.HadReward={}", test.hadReward),
                               fmt::format("AlmediaPrefs.DataVersion={}", test.version)}});
    Wait(1);
    EXPECT_EQ(IsOpen("UI_Popup_FreeCashReward"), test.offeredAgain);
    EXPECT_EQ(Get("AlmediaPrefs.DataVersion"), 2);
}

INSTANTIATE_TEST_SUITE_P(Ads, FreeCashMigration,
                         testing::Values(MigrationCase{"PaidInVersion1", true, 1, true},
                                         MigrationCase{"PaidInVersion2", true, 2, false},
                                         MigrationCase{"NeverPaid", false, 1, false}),
                         [](const auto& test) { return test.param.name; });

// One stage, whether the popup was seen before, and whether the lobby should bring it up.
struct CadenceCase {
    int stage;
    bool hasSeenIt;
    bool isQueued;
};

class FreeCashCadence : public FreeCash, public testing::WithParamInterface<CadenceCase> {};

// The cases sit on both sides of each limit: an unseen popup stays away at 12 and comes at 13, and
// a seen one stays away at 20 and comes at 21, which is 13 + 8.
TEST_P(FreeCashCadence, BringsItsPopupToTheLobbyPastStage12AndThenEvery8Stages) {
    const CadenceCase& test = GetParam();
    StartAtStage(
        test.stage,
        {.sets = {fmt::format(
             R"(GuidePrefs.Guide={{"PiggyBank": true, "LuckyPass": true, "Competition": true, "FreeCash": {}, "InfiniteTimeTicket": true, "RemoveAds": true, "StarterPack": true}})",
             test.hasSeenIt)}});
    Wait(4);
    EXPECT_EQ(IsOpen("UI_Popup_FreeCash"), test.isQueued);
}

INSTANTIATE_TEST_SUITE_P(Ads, FreeCashCadence,
                         testing::Values(CadenceCase{12, false, false}, CadenceCase{13, false, true},
                                         CadenceCase{20, true, false}, CadenceCase{21, true, true}),
                         [](const auto& test) {
                             // Builds names such as Stage12 and Stage21Seen, which keep the cases
                             // apart in the test list.
                             return fmt::format("Stage{}{}", test.param.stage, test.param.hasSeenIt ? "Seen" : "");
                         });

TEST_F(FreeCash, TheStoreLeadsToIt) {
    StartInLobby();
    Tap("btnTabStore");
    Wait(1);
    // Scrolls one notch at a time until the offer is in view. The limit of 40 notches keeps a
    // store without the offer from looping for ever; the tap below then has nothing to hit.
    for (int notches = 0; notches < 40 && !IsVisible("ProductField_FreeCash"); ++notches) {
        Game().Move({270, 500});
        Game().Wheel(-1);
        Wait(0.2);
    }
    // Gives the scrolled list time to come to rest, so that the tap lands on the offer.
    Wait(0.5);
    Tap("ProductField_FreeCash");
    WaitForScreen("UI_Popup_FreeCash");
}

} // namespace
} // namespace wf
