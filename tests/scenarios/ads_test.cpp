// The ads as a player meets them: cards that are watched or closed, a service that fails, is late or never answers,
// and the rules that keep interstitials away from new players and from one another.
#include "scenarios/scenario.h"

#include "core/boot/loading.h"
#include "core/main.h"
#include "monetize/ads/ads_manager.h"

namespace wf {
namespace {

using testing::IsEmpty;
using testing::Not;

class Ads : public Scenario {
protected:
    /// Asks for an ad, and counts the answers.
    struct Request {
        // One entry for each time the callback runs. An empty list means no answer yet, and two
        // entries mean the request was answered twice.
        std::vector<bool> answers;
        // The callback keeps a pointer to this Request, so the object must stay where it is until
        // the answer arrives.
        AdsManager::Callback Callback() {
            return [this](bool isSuccess) { answers.push_back(isSuccess); };
        }
    };

    /// With the web offer wall's popup seen, so that it does not greet the player in the lobby.
    void StartInLobby(int stage, DriverOptions options = {}) {
        // Added to whatever the caller has set, and before StartAtStage, because the options
        // describe the state the game starts with.
        options.sets.push_back(
            R"(GuidePrefs.Guide={"PiggyBank": true, "LuckyPass": true, "Competition": true, "FreeCash": true, "InfiniteTimeTicket": true, "RemoveAds": true, "StarterPack": true})");
        StartAtStage(stage, std::move(options));
    }
    /// Past whatever offers the lobby queues first.
    void EnterStage() {
        // Each round closes one screen and gives the next queued one a second to open before
        // OpenScreens is asked again. The limit of eight keeps a screen that refuses to close from
        // holding the test here for good.
        for (int screen = 0; !OpenScreens().empty() && screen < 8; ++screen) {
            WaitForWidget("btnClose");
            Tap("btnClose"); // the topmost
            Wait(1);
        }
        Tap("btnGameStart");
        WaitForScene("GameScene");
    }
    // The close button stands for the whole card, whichever kind of ad it shows.
    bool IsCardShown() { return IsVisible("btnCloseAd"); }
    void WaitForCard() {
        WaitUntil("the ad card", [this] { return IsCardShown(); });
    }
    // Returns the names in the order the calls were made. It empties the record as Calls does, so
    // a second look at the same service finds only what came in between.
    std::vector<std::string> CallsOf(std::string_view service) {
        std::vector<std::string> names;
        for (const Json& call : Calls(service))
            names.push_back(call["call"]);
        return names;
    }
};

// One row of the table below: who asks, how the services behave, when the player closes the card
// and which answer must come. An empty service string leaves the services as they start by
// default.
struct AdCase {
    std::string name;
    bool isRewarded;
    /// How a service answers from the start, as "ads=fail"; and how from the moment of the request, as "ads ok 4".
    std::string service;
    // Applied once the lobby is reached, so the service has behaved as at the start up to then.
    // That tells an ad that fails when asked for from a service that failed from the beginning.
    std::string serviceLater;
    /// Seconds after the card shows that the player closes it; none for a card that is never closed by hand.
    std::optional<double> closeAfter;
    // For a rewarded ad, true means watched long enough to earn the reward. For an interstitial it
    // means the ad was shown, however soon it was closed.
    bool expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of AdCase.
// Without it a failure would print the struct as raw bytes.
void PrintTo(const AdCase& test, std::ostream* out) {
    *out << test.name;
}

class EveryAdRequest : public Ads, public testing::WithParamInterface<AdCase> {};

// Comparing the whole list with a list of one value checks two things at once: that the answer is
// the right one, and that it came once and not twice.
TEST_P(EveryAdRequest, IsAnsweredExactlyOnce) {
    const AdCase& test = GetParam();
    DriverOptions options;
    if (!test.service.empty())
        options.services.push_back(test.service);
    StartInLobby(30, options);
    // For the late service this sends the driver "service ads ok 4".
    if (!test.serviceLater.empty())
        Do("service " + test.serviceLater);
    Request request;
    // A rewarded ad can be asked for from the lobby, but an interstitial is refused outside a
    // stage, so that branch has to enter one first.
    if (test.isRewarded) {
        Main::Ads().ShowReward(ZazeAdInfo::LivesRefill(), request.Callback());
    } else {
        EnterStage();
        Main::Ads().ShowClearInterstitial(request.Callback());
    }
    // Rows with no closing time skip the wait for a card, since a failing or silent service may
    // never put one up.
    if (test.closeAfter) {
        WaitForCard();
        Wait(*test.closeAfter);
        Tap("btnCloseAd");
    }
    // Long enough for a silent service to be given up on, and for a second, unwanted answer to
    // show itself.
    Wait(15);
    EXPECT_EQ(request.answers, std::vector{test.expected});
    EXPECT_FALSE(IsCardShown());
    // The request must not leave a loading screen behind, which would block the player after an ad
    // that never came.
    EXPECT_EQ(Main::Loader()->CurrentLoadingType(), LoadingType::None);

    // Once answered, the next request is not refused as one under way.
    Do("service ads ok");
    // Both services are restored, because a row may have broken either of them.
    Do("service decision ok");
    Request next;
    Main::Ads().ShowReward(ZazeAdInfo::LivesRefill(), next.Callback());
    Wait(20);
    EXPECT_EQ(next.answers.size(), 1U);
}

// The closing times sit on either side of the time a reward takes: closing after 6 seconds pays
// and after 1 second does not, while an interstitial closed at 0 seconds still counts. The last
// argument turns each row's name into part of the test's name, so names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Ads, EveryAdRequest,
    testing::Values(AdCase{"RewardedWatchedOut", true, "", "", 6, true},
                    AdCase{"RewardedClosedEarly", true, "", "", 1, false},
                    AdCase{"RewardedWatchingItself", true, "ads=ok", "", std::nullopt, true},
                    AdCase{"RewardedFromALateService", true, "ads=ok", "ads ok 4", std::nullopt, true},
                    AdCase{"RewardedFromAFailingService", true, "ads=fail", "", std::nullopt, false},
                    AdCase{"RewardedFromASilentService", true, "ads=never", "", std::nullopt, false},
                    AdCase{"RewardedFailingToShow", true, "", "ads fail", std::nullopt, false},
                    AdCase{"InterstitialClosedAtOnce", false, "", "", 0, true},
                    AdCase{"InterstitialFromAFailingService", false, "ads=fail", "", std::nullopt, false},
                    AdCase{"InterstitialWithAFailingDecision", false, "decision=fail", "", std::nullopt, false},
                    AdCase{"InterstitialWithASilentDecision", false, "decision=never", "", std::nullopt, false}),
    [](const auto& test) { return test.param.name; });

// Nothing waits between the two requests or before the checks, so the refusal has to come within
// the second call itself. The second asks for a different placement, which shows that the limit
// covers rewarded ads together and not each placement.
TEST_F(Ads, ASecondRequestWhileOneIsUnderWayIsRefusedAtOnce) {
    StartInLobby(30);
    Request first;
    Request second;
    Main::Ads().ShowReward(ZazeAdInfo::LivesRefill(), first.Callback());
    Main::Ads().ShowReward(ZazeAdInfo::StageClearBonus(80), second.Callback());
    EXPECT_EQ(second.answers, std::vector{false});
    EXPECT_THAT(first.answers, IsEmpty());
}

// Stage 24 is the last one below the limit. The player gets a false answer instead of silence, so
// whatever waits for the ad can go on, and the service is not even asked to show one.
TEST_F(Ads, ANewPlayerIsSparedInterstitials) {
    StartInLobby(24, {.services = {"ads=ok"}});
    EnterStage();
    Calls("ads");
    Request early;
    Main::Ads().ShowClearInterstitial(early.Callback());
    Wait(5);
    EXPECT_EQ(early.answers, std::vector{false});
    EXPECT_THAT(CallsOf("ads"), Not(testing::Contains("ShowInterstitial")));
}

// With "ads=ok" the ad plays itself out, so each 12 second wait covers a whole ad with no tap.
TEST_F(Ads, InterstitialsFromStage25KeepTheirCooldown) {
    StartInLobby(25, {.services = {"ads=ok"}});
    EnterStage();
    Request first;
    Main::Ads().ShowClearInterstitial(first.Callback());
    Wait(12);
    EXPECT_EQ(first.answers, std::vector{true});

    // A player is spared a second one for 30 seconds after a cleared stage, but a failed stage keeps its own clock.
    Request tooSoon;
    // At most 12 seconds after the first ad, so well inside the 30.
    Main::Ads().ShowClearInterstitial(tooSoon.Callback());
    Wait(2);
    EXPECT_EQ(tooSoon.answers, std::vector{false});
    Request afterAFailure;
    Main::Ads().ShowFailInterstitial(afterAFailure.Callback());
    Wait(12);
    EXPECT_EQ(afterAFailure.answers, std::vector{true});

    // The next request comes 12 + 2 + 12 + 20 = 46 seconds after the first one. That one was
    // answered within its 12 seconds, so at least 34 have passed since and the cooldown is over.
    Wait(20);
    Request later;
    Main::Ads().ShowClearInterstitial(later.Callback());
    Wait(12);
    EXPECT_EQ(later.answers, std::vector{true});
}

// The answer is checked with no wait, and the decision service must not have been consulted: the
// place is checked before anyone is asked.
TEST_F(Ads, NoInterstitialOutsideAStage) {
    StartInLobby(40);
    Calls("decision");
    Request request;
    Main::Ads().ShowClearInterstitial(request.Callback());
    EXPECT_EQ(request.answers, std::vector{false});
    EXPECT_THAT(CallsOf("decision"), IsEmpty());
}

// The pair holds the stage and whether the banner should be there.
class TheBanner : public Ads, public testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(TheBanner, ComesWithTheStagesFrom25) {
    const auto [stage, isShown] = GetParam();
    StartInLobby(stage);
    EnterStage();
    Wait(1);
    EXPECT_EQ(IsVisible("imgBanner"), isShown);
}

// Stages 24 and 25 are the two sides of the limit, so a limit moved by one fails one of them.
INSTANTIATE_TEST_SUITE_P(Ads, TheBanner, testing::Values(std::pair{24, false}, std::pair{25, true}));

TEST_F(Ads, TheBannerMakesWayForAPopupOfTheStageAndComesBackAfter) {
    StartInLobby(31);
    EnterStage();
    Do("drag 2,2"); // a box picked starts the play
    Wait(1);
    ASSERT_TRUE(IsVisible("imgBanner"));
    Tap("btnRetry");
    Wait(1);
    ASSERT_THAT(OpenScreens(), testing::Contains("UI_Popup_Retry"));
    EXPECT_FALSE(IsVisible("imgBanner"));
    // The full path picks the popup's own button, as other screens have a btnClose too.
    Tap("UI_Popup_Retry/Popup/btnClose");
    Wait(1);
    EXPECT_TRUE(IsVisible("imgBanner"));

    // The stage's end brings the banner back as the failed panel goes, but not over the retry that follows it.
    WaitUntil(
        "the failed panel", [this] { return IsOpen("UI_Panel_StageFailed"); }, 200);
    // Nothing was played after the retry popup closed, so the stage failed by being left alone.
    // Two closing taps, with a pause between them, lead from the failed panel to the retry popup.
    Wait(1.5);
    Tap("btnClose");
    Wait(0.5);
    Tap("btnClose");
    WaitForScreen("UI_Popup_Retry");
    Wait(1);
    EXPECT_FALSE(IsVisible("imgBanner"));
}

TEST_F(Ads, RemovingAdsStopsInterstitialsAndTheBannerButNotRewardedAds) {
    StartInLobby(30, {.services = {"ads=ok"}});
    Main::Ads(); // the history is the purchase record's
    // The purchase is recorded before the stage is entered, so the banner is already kept away
    // when the stage opens.
    Do(R"(set AdditionalPrefs.PurchaseInfoes [{"ProductID":"bpw_no_ads_bundle","TransactionID":"t","PurchaseDate":"2026-03-01 09:00:00","FirstPurchaseDate":"2026-03-01 09:00:00","LastPurchaseDate":"2026-03-01 09:00:00","PurchaseCount":1}])");
    EnterStage();
    EXPECT_FALSE(IsVisible("imgBanner"));
    Request interstitial;
    Main::Ads().ShowClearInterstitial(interstitial.Callback());
    Wait(8);
    EXPECT_EQ(interstitial.answers, std::vector{false});
    Request rewarded;
    Main::Ads().ShowReward(ZazeAdInfo::StageClearBonus(80), rewarded.Callback());
    Wait(12);
    EXPECT_EQ(rewarded.answers, std::vector{true});
}

TEST_F(Ads, AnAppOpenAdFollowsAReturnFromBeingMinimisedOnly) {
    StartInLobby(30, {.now = "2026-03-09T09:00:00Z"});
    // Puts the first session long before the "now" given above, so the player does not count as
    // having just arrived.
    Do(R"(set PlayPrefs.FirstSessionTime 0)");
    Calls("appopen");
    // Losing focus alone is not leaving the game, so coming back from it must not bring an ad. The
    // same return after a minimise does.
    Do("focus off");
    Do("focus on");
    Wait(1);
    EXPECT_THAT(CallsOf("appopen"), Not(testing::Contains("Show")));
    Do("minimize");
    Do("focus on");
    Wait(1);
    EXPECT_THAT(CallsOf("appopen"), testing::Contains("Show"));
    EXPECT_TRUE(IsCardShown());
    Tap("btnCloseAd");
    Wait(1);
    // Not again within the minute.
    Do("minimize");
    // Only about two seconds after the first return. The check below works because CallsOf has
    // already used up the Show from that one.
    Do("focus on");
    Wait(1);
    EXPECT_THAT(CallsOf("appopen"), Not(testing::Contains("Show")));
}

TEST_F(Ads, TheDecisionServiceKnowsThePlayerAndHowFarTheyHaveComeFromTheStart) {
    StartInLobby(30);
    std::vector<Json> told;
    // The order matters, since the checks below go by position: the user's id first and then the
    // contexts.
    for (const Json& call : Calls("decision")) {
        if (call["call"] == "SetUserId" || call["call"] == "SetContext")
            told.push_back(call["args"]);
    }
    // Stops the test here if too few calls came, before the lines below index the list. More than
    // five is fine.
    ASSERT_GE(told.size(), 5U);
    EXPECT_EQ(told[0], Json({{"name", "externalUserID"}, {"id", Get("PlayPrefs.ZazeID")}}));
    EXPECT_EQ(told[1], Json({{"name", "softCurrency"}, {"key", "coin"}, {"value", Get("CurrencyPrefs.Currency")}}));
    EXPECT_EQ(told[2], Json({{"name", "startStage"}, {"key", ""}, {"value", 30}}));
    // Starting at stage 30 means that 29 are finished, hence the difference between startStage and
    // these two.
    EXPECT_EQ(told[3], Json({{"name", "finishStage"}, {"key", ""}, {"value", 29}}));
    EXPECT_EQ(told[4], Json({{"name", "totalFinishedStage"}, {"key", ""}, {"value", 29}}));
}

TEST_F(Ads, TheDecisionServiceHearsOfEveryCoinSpentByTheSizeOfTheDrop) {
    StartInLobby(30);
    Set("CurrencyPrefs.Currency", 1000);
    // Drops the calls caused by setting the starting balance.
    Calls("decision");
    // The fall from 1000 to 700 is a spend of 300. The rise to 900 must report nothing, which is
    // why one event is expected, and its creditCurrent of 700 is the balance right after the drop.
    Set("CurrencyPrefs.Currency", 700);
    Set("CurrencyPrefs.Currency", 900);
    std::vector<Json> spent;
    for (const Json& call : Calls("decision")) {
        if (call["call"] == "TrackEvent")
            spent.push_back(call["args"]);
    }
    ASSERT_EQ(spent.size(), 1U);
    EXPECT_EQ(spent[0]["name"], "airflux.spendCredits");
    EXPECT_EQ(spent[0]["attributes"]["creditSpent"], 300);
    EXPECT_EQ(spent[0]["attributes"]["creditCurrent"], 700);
    EXPECT_EQ(spent[0]["attributes"]["stage"], 30);
}

TEST_F(Ads, AnImpressionIsReportedWithThePlacementThatAskedForIt) {
    StartInLobby(30, {.services = {"ads=ok"}});
    Calls("decision");
    Request request;
    Main::Ads().ShowReward(ZazeAdInfo::LivesRefill(), request.Callback());
    Wait(12);
    std::vector<Json> impressions;
    for (const Json& call : Calls("decision")) {
        if (call["call"] == "TrackEvent" && call["args"]["name"] == "airflux.adImpression")
            impressions.push_back(call["args"]["attributes"]);
    }
    ASSERT_EQ(impressions.size(), 1U);
    EXPECT_EQ(impressions[0]["adPlacementID"], "heart_refill_rewarded");
    EXPECT_EQ(impressions[0]["adPlacementPosition"], "non_stage");
    EXPECT_EQ(impressions[0]["rewardItems"]["heart"], 1);
    // The ad was asked for in the lobby, so the stage is 0 although the player has reached stage
    // 30. The progress is carried by totalFinishedStage.
    EXPECT_EQ(impressions[0]["stage"], 0);
    EXPECT_EQ(impressions[0]["totalFinishedStage"], 29);
    EXPECT_EQ(impressions[0]["adCooldownSeconds"], Json({{"interstitial_ad", 0}}));
}

TEST_F(Ads, ALoadThatKeepsFailingIsTriedThreeTimesMoreAfterGrowingPauses) {
    // Launches without waiting for the lobby, because the service has to be caught while it is
    // still starting.
    Launch();
    // The service comes up, and from then on no unit fills.
    bool isStarting = false;
    while (!isStarting) {
        // Short steps, so that the failure is in place as soon as possible after Start and before
        // a load can succeed.
        Wait(0.02);
        const std::vector<std::string> calls = CallsOf("ads");
        isStarting = std::ranges::find(calls, "Start") != calls.end();
    }
    Do("service ads fail");
    std::vector<double> loads;
    // 400 steps of a tenth of a second make 40 seconds. The three retries are over after about 1 +
    // 2 + 4 = 7, so a fourth one, even after a pause of 8, would still be seen.
    for (int tick = 0; tick < 40 * 10; ++tick) {
        Wait(0.1);
        for (const Json& call : Calls("ads")) {
            // Each step reads only the calls made since the last one, so the step number dates the
            // load to a tenth of a second. The tolerance of 0.25 below leaves room for that.
            if (call["call"] == "LoadInterstitial")
                loads.push_back(tick / 10.0);
        }
    }
    ASSERT_EQ(loads.size(), 4U);
    // One second after the first failure, then two, then four.
    EXPECT_NEAR(loads[1] - loads[0], 1, 0.25);
    EXPECT_NEAR(loads[2] - loads[1], 2, 0.25);
    EXPECT_NEAR(loads[3] - loads[2], 4, 0.25);
}

TEST_F(Ads, AStageClearedFrom25EndsWithAnInterstitialThatIsCounted) {
    StartInLobby(25, {.services = {"ads=ok"}});
    EnterStage();
    PlaySolution();
    WaitForScreen("UI_Panel_StageCompleted");
    WaitForWidget("btnContinue");
    // Cleared once the panel is ready, so that what follows is the work of the Continue button.
    Calls("ads");
    Calls("attribution");
    Tap("btnContinue");
    WaitForCard();
    WaitForScene("LobbyScene");
    EXPECT_THAT(CallsOf("ads"), testing::Contains("ShowInterstitial"));
    EXPECT_EQ(Get("AdditionalPrefs.IsDayWatchInterstitial"), 1);
    // The first ad watched is one of the counts that the attribution service is told of.
    std::vector<Json> told;
    for (const Json& call : Calls("attribution")) {
        // Reads the name with a default, as a call to this service need not carry one.
        if (call["args"].value("name", "") == "bpw_ad_watch")
            told.push_back(call["args"]["attributes"]);
    }
    EXPECT_EQ(told, std::vector{Json({{"count", 1}})});
}

TEST_F(Ads, TheWinsDoubleCoinsArePaidOnlyForAnAdWatchedOutAndInsteadOfTheSingleOnes) {
    StartInLobby(14);
    EnterStage();
    PlaySolution();
    WaitForScreen("UI_Panel_StageCompleted");
    WaitForWidget("btnAdReward");
    // Read while the win panel is up and before a button is pressed, so that both outcomes are
    // measured from the same balance.
    const Json coins = Get("CurrencyPrefs.Currency");

    Tap("btnAdReward");
    WaitForCard();
    Wait(1);
    Tap("btnCloseAd");
    Wait(2);
    // Closing after one second pays nothing and leaves the panel open, so the player can try again
    // or take the single coins.
    EXPECT_EQ(Get("CurrencyPrefs.Currency"), coins);
    ASSERT_TRUE(IsOpen("UI_Panel_StageCompleted"));

    Tap("btnAdReward");
    WaitForCard();
    Wait(6);
    Tap("btnCloseAd");
    WaitForScene("LobbyScene");
    // 80 is all that the win adds. Had the single coins been paid as well, the total would be
    // higher.
    EXPECT_EQ(Get("CurrencyPrefs.Currency"), coins.get<int>() + 80);
}

// The setup is that of the return that does show an app open ad, except for the rewarded card on
// the screen, so the card is what holds the ad back.
TEST_F(Ads, NoAppOpenAdComesOverARewardedAd) {
    StartInLobby(30, {.now = "2026-03-09T09:00:00Z"});
    Do("set PlayPrefs.FirstSessionTime 0");
    Request request;
    Main::Ads().ShowReward(ZazeAdInfo::LivesRefill(), request.Callback());
    WaitForCard();
    Calls("appopen");
    Do("minimize");
    Do("focus on");
    Wait(1);
    EXPECT_THAT(CallsOf("appopen"), Not(testing::Contains("Show")));
}

} // namespace
} // namespace wf
