// What the outside services hear of a new player's first session.
#include "scenarios/scenario.h"

#include "engine/base/json.h"
#include "platform/files.h"

#include <filesystem>
#include <fstream>

namespace wf {
namespace {

using testing::Contains;
using testing::IsEmpty;

// Records what the game sends to its outside services and checks it by service name. Seen gathers
// the calls of a service over the whole test, and Names and Find search that collection, so they
// may be used repeatedly and in either order. Reading Calls directly for the same service would
// take calls away from them. Tests that need a setting write it into a data directory of their own
// before the launch.
class FirstSession : public Scenario {
protected:
    /// Every call made of the service so far.
    const std::vector<Json>& Seen(std::string_view service) {
        // Calls hands over only what is new since it was last read, so the new calls are appended
        // to those kept earlier. The returned reference stays valid when other services are added,
        // since a map does not move its elements.
        std::vector<Json>& seen = _seen[std::string(service)];
        for (Json& call : Calls(service))
            seen.push_back(std::move(call));
        return seen;
    }
    std::vector<std::string> Names(std::string_view service) {
        std::vector<std::string> names;
        for (const Json& call : Seen(service)) {
            const Json& args = call["args"];
            // Named events are listed by their name and other calls by the call itself, so one
            // list can hold both an event and a plain "Start".
            names.push_back(args.contains("name") ? args["name"].get<std::string>() : call["call"].get<std::string>());
        }
        return names;
    }
    // Gives the arguments of the first call with this name, or a null value if there is none.
    // Callers therefore assert is_object before they look inside.
    Json Find(std::string_view service, std::string_view name) {
        for (const Json& call : Seen(service)) {
            if (call["args"].value("name", "") == name)
                return call["args"];
        }
        return nullptr;
    }

    // The six X at the end are the pattern that mkdtemp requires. It replaces them in place and
    // creates the directory, so the path is usable only after that call.
    std::string _dataDir = std::filesystem::temp_directory_path() / "whiskfall-XXXXXX";

private:
    std::map<std::string, std::vector<Json>> _seen;
};

TEST_F(FirstSession, StartsEveryServiceAndTellsThemOfThePlayer) {
    Start();
    PlaySolution();
    WaitForScreen("UI_Panel_StageCompleted");
    // The first stage cleared, in each service's words.
    EXPECT_THAT(Seen("gameanalytics"),
                Contains(Json(
                    {{"service", "gameanalytics"}, {"call", "DesignEvent"}, {"args", {{"id", "bpw_levelclear_1"}}}})));
    // The same clear is reported in two shapes: the level is the padded text "001" here and the
    // number 1 for attribution.
    const Json cleared = Find("cloudanalytics", "bpw_levelclear_All");
    ASSERT_TRUE(cleared.is_object());
    EXPECT_EQ(cleared["parameters"], Json({{"level", "001"}}));
    const Json attributed = Find("attribution", "bpw_levelclear_All");
    ASSERT_TRUE(attributed.is_object());
    EXPECT_EQ(attributed["attributes"], Json({{"level", 1}}));

    const std::vector<std::string> ads = Names("ads");
    EXPECT_THAT(ads, Contains("Start"));
    EXPECT_THAT(ads, Contains("LoadInterstitial"));
    EXPECT_THAT(ads, Contains("LoadRewarded"));
    EXPECT_THAT(ads, Contains("CreateBanner"));
    EXPECT_THAT(Names("attribution"), Contains("Start"));
    EXPECT_THAT(Names("gameanalytics"), Contains("Start"));
    EXPECT_THAT(Names("appopen"), Contains("Load"));

    const Json policy = Find("cloudanalytics", "attribution_policy_applied");
    ASSERT_TRUE(policy.is_object());
    EXPECT_EQ(policy["parameters"],
              Json({{"campaign_name", "Organic"}, {"is_organic", "true"}, {"min_level", 25}, {"delay_hours", 0.0}}));
    // Nobody started the second client.
    EXPECT_THAT(Seen("secondanalytics"), IsEmpty());
}

TEST_F(FirstSession, ReachesTheSecondClientOnlyWhenItsSettingStartsIt) {
    mkdtemp(_dataDir.data());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the game starts.
    std::ofstream(std::filesystem::path(_dataDir) / "settings.json") << R"({"SecondAnalytics.Enabled": 1})";
    Start({.dataDir = _dataDir});
    const std::vector<Json> calls = Seen("secondanalytics");
    std::vector<std::string> names;
    Json firstEvent;
    for (const Json& call : calls) {
        names.push_back(call["call"]);
        // The properties are copied out of the loop. If no such event comes, the value stays null
        // and the assertion below stops the test.
        if (call["call"] == "Track" && call["args"]["name"] == "te_new_device")
            firstEvent = call["args"]["properties"];
    }
    EXPECT_THAT(names, Contains("Start"));
    EXPECT_THAT(names, Contains("UserSetOnce"));
    EXPECT_THAT(names, Contains("UserAdd"));
    // The first event carries the player's super properties.
    ASSERT_TRUE(firstEvent.is_object());
    EXPECT_EQ(firstEvent["nick_name"], "Player");
    EXPECT_EQ(firstEvent["is_paying_user"], false);
    EXPECT_EQ(firstEvent["current_stage_id"], "0");
    // The game has to be gone before its data directory is deleted, or it could still be using the
    // files.
    Quit();
    std::filesystem::remove_all(_dataDir);
}

class Consent : public FirstSession, public testing::WithParamInterface<std::pair<std::string, bool>> {};

TEST_P(Consent, IsAskedForOnlyWhereTheLawWantsIt) {
    const auto& [country, isAsked] = GetParam();
    mkdtemp(_dataDir.data());
    // Doubled braces are literal ones to fmt, so for DE the file reads {"StandIn.Country": "DE"}.
    std::ofstream(std::filesystem::path(_dataDir) / "settings.json")
        << fmt::format(R"({{"StandIn.Country": "{}"}})", country);
    Launch({.dataDir = _dataDir});
    Wait(4);
    EXPECT_EQ(IsVisible("btnAgree"), isAsked);
    // Only where the question appears is it answered; the answer must reach the ads service and
    // take the button away.
    if (isAsked) {
        Tap("btnAgree");
        EXPECT_THAT(Names("ads"), Contains("ConsentAnswered"));
        EXPECT_FALSE(IsVisible("btnAgree"));
    }
    Quit();
    std::filesystem::remove_all(_dataDir);
}

// The country becomes the test's name, so each one may be listed only once.
INSTANTIATE_TEST_SUITE_P(FirstSession, Consent, testing::Values(std::pair{"DE", true}, std::pair{"US", false}),
                         [](const auto& test) { return test.param.first; });

} // namespace
} // namespace wf
