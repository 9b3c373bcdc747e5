// The rules of the money-making side that need no screen: the campaign's gate, the milestones, the facade's queue and
// what the analytics bridge makes of a purchase.
#include "core/core_test.h"
#include "core/stage/stage_data.h"
#include "core/stage/stage_state.h"
#include "core/time/date_time.h"
#include "engine/base/json.h"
#include "monetize/ads/ads.h"
#include "monetize/ads/ads_condition.h"
#include "monetize/analytics/analysis.h"
#include "monetize/analytics/event_manager.h"
#include "monetize/attribution/attribution_cache.h"
#include "monetize/attribution/level_clear_mmp_helper.h"
#include "monetize/platform/platform_services.h"
#include "platform/ads/app_open_ads.h"
#include "platform/analytics/analytics_services.h"
#include "platform/services/call_log.h"
#include "platform/settings.h"
#include "save/prefs.h"
#include "save/records/play_prefs.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Monetize : public CoreTest {
protected:
    /// The names of the events that reached one service.
    static std::vector<std::string> EventsOf(std::string_view service) {
        std::vector<std::string> names;
        for (const Json& call : CallLog::Take()) {
            if (call["service"] == service && call["args"].contains("name"))
                names.push_back(call["args"]["name"]);
        }
        return names;
    }
};

// One row of the gate's table: the state to set up and the answer expected from it.
struct GateCase {
    const char* campaign;
    int hoursSinceInstall;
    int nextStage;
    bool canShow;
};

TEST_F(Monetize, TheCampaignDecidesFromWhichStageAndHowSoonInterstitialsMayCome) {
    // Organic opens at stage 25 without a delay. D28AdROAS is found inside a longer name and opens
    // at 15. D28IAPROAS holds ads back for 24 hours, so hour 23 fails even at stage 40. When a
    // name has both marks the delay wins: stage 20 is past 15, yet it is refused at hour 0.
    const GateCase cases[] = {
        {"Organic", 0, 24, false},
        {"Organic", 0, 25, true},
        {"x_D28AdROAS_y", 0, 15, true},
        {"x_D28AdROAS_y", 0, 14, false},
        {"D28IAPROAS", 23, 40, false},
        {"D28IAPROAS", 24, 40, true},
        {"D28IAPROAS_D28AdROAS", 0, 20, false},
    };
    for (const GateCase& test : cases) {
        SetClock("2026-03-02T09:00:00Z");
        // Each row needs a fresh install. Load notes the install time when none is stored, so a
        // time left by the row before would spoil the hours of this one.
        Settings::DeleteAll();
        Settings::SetString("ATTR_CAMPAIGN", test.campaign);
        AttributionCache::Load();
        // The clock moves only after Load, so that the hours count from the install time noted
        // there.
        WallClock::Advance(test.hoursSinceInstall * 3600.0);
        EXPECT_EQ(AttributionCache::CanShowAd(test.nextStage), test.canShow)
            << test.campaign << " after " << test.hoursSinceInstall << " h at stage " << test.nextStage;
    }
    Settings::SetString("ATTR_CAMPAIGN", "x_D28AdROAS_y");
    AttributionCache::Load();
    // The wait after a shown ad and the longer one after a failed ad belong to the campaign, and
    // are read after a new Load.
    EXPECT_EQ(AttributionCache::CooldownSuccess(), 30);
    EXPECT_EQ(AttributionCache::CooldownFail(), 180);
}

TEST_F(Monetize, AnInstallTimeThatCannotBeReadLetsTheDelayPass) {
    Settings::SetString("ATTR_CAMPAIGN", "D28IAPROAS");
    // No hours can be counted from this text. The gate treats the delay as over, since otherwise
    // such a player would wait forever; a readable time from this moment would still refuse.
    Settings::SetString("FIRST_INSTALL_TIME", "yesterday-ish");
    AttributionCache::Load();
    EXPECT_TRUE(AttributionCache::CanShowAd(30));
}

TEST_F(Monetize, MilestonesAreTheStagesThatCampaignsAreMeasuredBy) {
    std::vector<int> milestones;
    // The loop runs 100 levels past the last milestone, so the check of the last element also
    // shows that nothing follows 3000 in that stretch.
    for (int level = 1; level <= 3100; ++level) {
        if (LevelClearMmpHelper::IsTargetLevel(level))
            milestones.push_back(level);
    }
    EXPECT_EQ(milestones.size(), 82U);
    // After 3 the steps are of five up to 50, and 60 shows where they widen.
    EXPECT_THAT(std::vector(milestones.begin(), milestones.begin() + 12),
                ElementsAre(3, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60));
    EXPECT_EQ(milestones.back(), 3000);
}

TEST_F(Monetize, OneFailingActionInTheFacadesQueueLeavesTheOthersTheirTurn) {
    // The facade's queue and settings are static, so the test resets them before and after itself.
    ADS::Reset();
    ADS::Configure(MonetizationSettingSO{});
    std::vector<bool> answers;
    // The failing action is queued first. If its exception left UpdateProcess, the second action
    // would not get to record its answer.
    ADS::CallEventInMainThread([] { throw std::runtime_error("hairball"); });
    ADS::CallEventInMainThread([&] { answers.push_back(true); });
    ADS::UpdateProcess();
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(Log::TakeProblems(), ElementsAre("[ADS] A queued action failed: hairball"));
    ADS::Reset();
}

TEST_F(Monetize, AContinueBoughtWithAFailOfferIsToldOnlyWhileThereIsAStage) {
    // The setting has to be there before Initialize. Without these two lines the second client
    // stays down and a purchase leaves one call, not two.
    Settings::SetInt(ThinkingDataInitializer::kEnabledSetting, 1);
    ThinkingDataInitializer::Initialize();
    PlatformFirebase::Initialize();
    RunFrames(2);
    EventManager& events = Main::Add<EventManager>();
    // Starting the services leaves calls of its own in the log. Taking them empties it, so the
    // checks below see only what the purchases cause.
    CallLog::Take();

    const PurchaseReport purchase{"bpw_fail_offer_02", "Consumable", "$1.99", "USD", 1.99, "t1"};
    // The product is right but there is no stage to continue, so nothing is sent.
    StageState::CurrentStage = nullptr;
    events.OnPurchaseCompletedWithArgs(purchase);
    EXPECT_THAT(CallLog::Take(), IsEmpty());

    auto stage = std::make_shared<StageData>();
    stage->Index = 5;
    stage->TimeLimit = 90;
    StageState::CurrentStage = stage;
    // Now there is a stage but the product is no fail offer, so again nothing is sent. Both
    // conditions have to hold.
    events.OnPurchaseCompletedWithArgs({"bpw_coin_1000", "Consumable", "$0.99", "USD", 0.99, "t2"});
    EXPECT_THAT(CallLog::Take(), IsEmpty());
    events.OnPurchaseCompletedWithArgs(purchase);
    const Json calls = CallLog::Take();
    ASSERT_EQ(calls.size(), 2U);
    // The two services get the same purchase in different forms: the first has the number 1 and
    // the stage as "5", the second has the text "1" and the level padded to "005".
    EXPECT_EQ(calls[0]["args"]["properties"]["cost_amount"], 1);
    EXPECT_EQ(calls[0]["args"]["properties"]["stage_id"], "5");
    EXPECT_EQ(calls[1]["args"]["name"], "bpw_stage_continue");
    EXPECT_EQ(calls[1]["args"]["parameters"], Json({{"level", "005"},
                                                    {"continue_type", "buy_fail_offer"},
                                                    {"cost_coin", "1"},
                                                    {"source", "bpw_fail_offer_02"}}));
    // The pointer is static and would carry this stage into whatever runs next.
    StageState::CurrentStage = nullptr;
}

TEST_F(Monetize, TheCloudsCopyOfAnEventHasTextsAndAThreeDigitLevel) {
    PlatformFirebase::Initialize();
    RunFrames(2);
    EventManager& events = Main::Add<EventManager>();
    CallLog::Take();
    // One value of each kind goes in: a number that is padded because its key is level, a text
    // that stays as it is, and a number that only becomes text.
    events.SendToBoth("bpw_item_use", {{"level", 7}, {"item_id", std::string_view("clock")}, {"count", 1234}});
    const Json calls = CallLog::Take();
    ASSERT_EQ(calls.size(), 1U); // the second client is down
    EXPECT_EQ(calls[0]["args"]["parameters"], Json({{"level", "007"}, {"item_id", "clock"}, {"count", "1234"}}));
    // Three digits are the least, not the most: a longer level is not cut.
    EXPECT_EQ(LevelText(1234), "1234");
}

TEST_F(Monetize, TheFanOutSpeaksToEachServiceInItsOwnForm) {
    PlatformFirebase::Initialize();
    Services::Get<Attribution>().Start();
    Services::Get<GameAnalytics>().Start();
    RunFrames(2);
    // With this option the impression raised further down is reported without a LogEvent call from
    // the test.
    Analysis::Initialize({.AutoSendADSRevenue = true});
    CallLog::Take();

    // The name is put in lower case and each service joins the value in its own way: attribution
    // with an underscore, game analytics with a colon, the cloud as a parameter named after the
    // event. The second call has no value, so no separator is added, and it goes to one service
    // only.
    Analysis::LogEvent("Bpw_LevelClear", "12", AnalysisType::All);
    Analysis::LogEvent("bpw_levelclear_12", "", AnalysisType::GameAnalytics);
    std::vector<std::string> sent;
    for (const Json& call : CallLog::Take())
        sent.push_back(call["service"].get<std::string>() + " " + call["args"].dump());
    EXPECT_THAT(sent, ElementsAre(R"(attribution {"name":"bpw_levelclear_12","attributes":{}})",
                                  R"(gameanalytics {"id":"bpw_levelclear:12"})",
                                  R"(cloudanalytics {"name":"bpw_levelclear","parameters":{"bpw_levelclear":"12"}})",
                                  R"(gameanalytics {"id":"bpw_levelclear_12"})"));

    // An app-open impression is paid in micro-units of its own currency, and says how precise that is.
    ADSCallback::Raise(ADSCallback::OnAdRevenueAdMob, AdValue{2500, "EUR", AdValuePrecision::Estimated});
    Json cloud;
    for (const Json& call : CallLog::Take()) {
        // The impression may reach other services too, so only the cloud's parameters are kept.
        if (call["service"] == "cloudanalytics")
            cloud = call["args"]["parameters"];
    }
    // 2500 micro-units are 2500 / 1,000,000 = 0.0025 of a euro. The currency is passed on and not
    // converted.
    EXPECT_EQ(cloud, Json({{"ad_impression", "AppOpen"},
                           {"ad_platform", "Admob"},
                           {"value", 0.0025},
                           {"estimated", "Estimated"},
                           {"currency", "EUR"}}));
}

TEST_F(Monetize, AnAppOpenAdWaitsForItsDaysAndStage25) {
    struct Case {
        double daysAgo;
        int nextStage;
        bool isMatched;
    };
    const AdsPassedDayConditionSO threeDays(3);
    // The first row is one hour short of three days and fails. Exactly three days are enough, but
    // not at stage 24: both limits include their own value and both must be met.
    for (const Case& test : {Case{2 + 23 / 24.0, 25, false}, Case{3, 25, true}, Case{3, 24, false}}) {
        // The clock is set for each row, so the age of the first session is exact and the row at
        // exactly three days does not depend on how long the test takes.
        SetClock("2026-03-09T09:00:00Z");
        // Days become whole ticks here, and the cast drops what is left of a tick.
        const auto first = DateTime::UtcNow() - TimeSpan{static_cast<int64_t>(test.daysAgo * TimeSpan::kTicksPerDay)};
        Prefs::Get<PlayPrefs>().SetFirstSessionTime(first.ToBinary());
        Prefs::Get<PlayPrefs>().Stage.SetValue(test.nextStage);
        EXPECT_EQ(threeDays.IsMatched(), test.isMatched) << test.daysAgo << " days at stage " << test.nextStage;
    }
    EXPECT_TRUE(AdsPassedDayConditionSO::IsDayPassed(0, 3));
}

} // namespace
} // namespace wf
