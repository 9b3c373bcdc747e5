/*
 * Runs the app's start against scripted services and prepared saves, and checks which scene the
 * player reaches and what is left in the preferences, the settings and the log. Saves and most
 * service behaviours are set before the app is built, because the start itself reads them. Frames
 * are then run until the boot scene is left or the patience runs out. A few tests build no app and
 * drive one part directly: the version comparison, the login streak and the workflow runner.
 */
#include "app/app.h"
#include "app/save_bootstrap.h"
#include "app/startup/project_modules.h"
#include "app/startup/remote_config.h"
#include "core/boot/loading.h"
#include "core/boot/version_update_checker.h"
#include "core/core_test.h"
#include "core/scenes/scene_manager_ex.h"
#include "core/time/date_time.h"
#include "engine/base/frame_clock.h"
#include "engine/base/json.h"
#include "lobby/alerts/ui_panel_update_alert.h"
#include "platform/ads/ad_mediation.h"
#include "platform/device/device_ids.h"
#include "platform/services/call_log.h"
#include "platform/services/services.h"
#include "platform/settings.h"
#include "save/pref_tools.h"
#include "save/prefs.h"
#include "save/records/additional_prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/play_prefs.h"
#include "save/storage/pref_io.h"
#include "ui/base/ui_button.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AppStartup : public CoreTest {
protected:
    /// Runs until the first play scene has been loaded, and gives its name.
    std::string Start(int stage, float patienceSeconds = 1) {
        // The stage has to be set before the app is built, since the start chooses the first scene
        // by it.
        PrefTools::SetOnLoad("PlayPrefs.Stage", stage);
        app.emplace(AppOptions{.language = "en"});
        return AwaitFirstScene(patienceSeconds);
    }
    static std::string AwaitFirstScene(float patienceSeconds) {
        // Leaving Boot ends the wait early. When the patience runs out first, the name returned is
        // still Boot, which is how tests assert that the start is being held up.
        for (const double end = FrameClock::RealNow() + patienceSeconds;
             FrameClock::RealNow() < end && World::ActiveScene().Name() == SceneName::Boot;)
            RunFrames(1);
        return World::ActiveScene().Name();
    }
    // Searches the Boot scene by name, whichever scene is active. That scene has to be loaded, as
    // the result is dereferenced at once.
    static Node& BootNode(std::string_view name) { return World::FindScene(SceneName::Boot)->Need(name); }
    // Raises the button's event directly, so no pointer position or hit test takes part.
    static void Click(Node& screen, std::string_view button) { screen.Need<Button>(button).OnClick.Raise(); }

    /// What the play scenes have to say is for the scenarios to judge.
    void TearDown() override { app.reset(); }

    // Optional, so that a test can prepare saves and services before the app exists, and can end
    // it before the test itself is over.
    std::optional<App> app;
};

// Stage 12 is the last that leads to Game; the next test has 13 leading to Lobby. The loading step
// stands at 8 on arrival and reaches 9 within two more seconds, so some of the loading goes on
// behind the play scene.
TEST_F(AppStartup, ANewPlayerGoesStraightToTheStages) {
    EXPECT_EQ(Start(12), SceneName::Game);
    EXPECT_EQ(LoadingProgress::LoadingStep(), 8);
    EXPECT_NE(PrefTools::Get("IDPrefs.GAID"), "");
    EXPECT_EQ(PrefTools::Get("AdditionalPrefs.ConsecutiveLoginDays"), 1);
    RunSeconds(2);
    EXPECT_EQ(LoadingProgress::LoadingStep(), 9);
}

TEST_F(AppStartup, FromStage13ItIsTheLobby) {
    EXPECT_EQ(Start(13), SceneName::Lobby);
}

// The parameters are a service's name and the kind of trouble it is in, a key of the behaviours
// below.
class AppStartupInTrouble : public AppStartup,
                            public testing::WithParamInterface<std::tuple<std::string, std::string>> {};

TEST_P(AppStartupInTrouble, StillStarts) {
    const auto& [service, trouble] = GetParam();
    const std::map<std::string, ServiceBehaviour> behaviours{
        {"failing", {ServiceMode::Fail}}, {"late", {ServiceMode::Ok, 11}}, {"silent", {ServiceMode::Never}}};
    Services::SetBehaviour(service, behaviours.at(trouble));
    // The patience is long because a silent service costs its full waiting time: the attribution
    // test below needs more than 12 seconds to get past one.
    EXPECT_EQ(Start(1, 75), SceneName::Game);
    EXPECT_TRUE(LoadingProgress::CompletedWorkflow());
}

// Every service is paired with every trouble, and the case is named after both, as in
// attribution_silent. GoogleTest accepts only letters, digits and underscores there, so a
// service's name must keep to them.
INSTANTIATE_TEST_SUITE_P(App, AppStartupInTrouble,
                         testing::Combine(testing::ValuesIn(Services::Names()),
                                          testing::Values("failing", "late", "silent")),
                         [](const auto& test) { return std::get<0>(test.param) + "_" + std::get<1>(test.param); });

TEST_F(AppStartup, ASilentSdkIsStartedOnceAndGivenThreeAttempts) {
    Services::SetBehaviour("attribution", {ServiceMode::Never});
    // After 12 seconds the start is still waiting in Boot; within one more it gives up on the
    // service and goes on to Game. A change to the timeout or to the number of attempts moves this
    // boundary.
    EXPECT_EQ(Start(1, 12), SceneName::Boot);
    EXPECT_EQ(AwaitFirstScene(1), SceneName::Game);
    EXPECT_EQ(TimesLogged("[PlatformSingular] Attempt"), 3);
    // Three attempts are logged but Start is called once, so the later attempts go on waiting for
    // the first call and do not start the SDK again.
    EXPECT_EQ(std::ranges::count_if(
                  CallLog::Take(),
                  [](const Json& call) { return call["service"] == "attribution" && call["call"] == "Start"; }),
              1);
}

TEST_F(AppStartup, TheNetworkWarningComesAndGoesWithTheConnection) {
    Services::SetBehaviour("network", {ServiceMode::Fail});
    // The scene reached is not checked here; the call gives the start a second in which to notice
    // the missing connection.
    Start(1);
    EXPECT_TRUE(BootNode("NetworkWarning").IsActive());
    Services::SetBehaviour("network", {ServiceMode::Ok});
    RunSeconds(1);
    EXPECT_FALSE(BootNode("NetworkWarning").IsActive());
    // The connection is lost a second time to show that it is watched continuously: the warning
    // has to return within 0.2 seconds.
    Services::SetBehaviour("network", {ServiceMode::Fail});
    RunSeconds(0.2f);
    EXPECT_TRUE(BootNode("NetworkWarning").IsActive());
}

TEST_F(AppStartup, AStrandedPlayerIsPutBackAfterAnApology) {
    PrefTools::SetOnLoad("EndlessLeaguePrefs.IsParticipated", true);
    PrefTools::SetOnLoad("EndlessLeaguePrefs.ArenaScore", 7);
    // Five seconds pass and the scene is still Boot, because the start waits for the apology to be
    // confirmed. The click then lets it go on to Lobby, with the stage moved from 3002 to 2365 and
    // the arena score from 7 to 0.
    EXPECT_EQ(Start(3002, 5), SceneName::Boot);
    Click(BootNode("ApologizeAlert"), "btnConfirm");
    EXPECT_EQ(AwaitFirstScene(1), SceneName::Lobby);
    EXPECT_EQ(PrefTools::Get("PlayPrefs.Stage"), 2365);
    EXPECT_EQ(PrefTools::Get("EndlessLeaguePrefs.ArenaScore"), 0);
}

TEST_F(AppStartup, TheRepairIsConsideredOnlyOnce) {
    // With this guide flag already set, stage 3001 is left as it is and no alert holds the player
    // in Boot.
    PrefTools::SetOnLoad("GuidePrefs.Guide", {{"fix_stage_3001", true}});
    EXPECT_EQ(Start(3001), SceneName::Lobby);
    EXPECT_EQ(PrefTools::Get("PlayPrefs.Stage"), 3001);
}

TEST_F(AppStartup, AnOptionalUpdateIsOfferedOnceAndPaysOnce) {
    // The stored version has blanks and quotes around it, and the offer still has to appear.
    Settings::SetString("RemoteConfig.AOS_Version", " \"99.0.0\" ");
    Start(1);
    RunFrames(10);
    VersionUpdateChecker::OpenUpdatePanel();
    auto* panel = Main::UI().GetPanel<UI_Panel_UpdateAlert>();
    ASSERT_TRUE(panel);
    Click(panel->GetNode(), "btnUpdate");
    Main::UI().CloseAllPanels();

    VersionUpdateChecker::OpenUpdatePanel();
    VersionUpdateChecker::OpenUpdatePanel();
    EXPECT_FALSE(Main::UI().UIOpened());
    // The coins go from 400 to 410 by one bonus of 10. A second payment, from the second call,
    // would make them 420.
    EXPECT_EQ(PrefTools::Get("CurrencyPrefs.Currency"), 410);
}

/// What the next start would find.
int CoinsOnDisk() {
    // Reads the record anew from storage, so the result can differ from the live value in Prefs.
    // The cast below holds because the type was looked up by CurrencyPrefs' own key.
    const std::unique_ptr<PrefData> record = PrefIO().Deserialize(*FindRecordType(CurrencyPrefs::kKey));
    return static_cast<CurrencyPrefs&>(*record).Currency.Value();
}
int BonusOnDisk() {
    // Pending writes have to finish first, or the file could still hold the older settings. A
    // missing entry reads as 0, the same as a bonus that was paid.
    Prefs::WaitForWrites();
    return Json::parse(Files::Read(Files::DataPath("settings.json"))).value("AppUpdateBonusCoin", 0);
}

TEST_F(AppStartup, TheUpdateBonusIsCrossedOffOnlyOnceItsCoinsAreOnTheDisk) {
    Start(1);
    Settings::SetInt("AppUpdateBonusCoin", 10);
    Settings::Save();
    // A directory under the temporary file's name keeps that file from being created, so saving
    // the coins fails while settings.json can still be written.
    const std::string blocked = Files::DataPath("CurrencyPrefs.dat.tmp");
    std::filesystem::create_directory(blocked); // the coins cannot be written
    VersionUpdateChecker::OpenUpdatePanel();
    VersionUpdateChecker::OpenUpdatePanel();
    Settings::Save(); // as any change of a setting does
    // In memory the bonus is paid once, 400 to 410, although the panel was opened twice and the
    // bonus is still on the disk.
    EXPECT_EQ(PrefTools::Get("CurrencyPrefs.Currency"), 410);
    EXPECT_EQ(CoinsOnDisk(), 400);
    EXPECT_EQ(BonusOnDisk(), 10); // so a kill here costs nothing: the next start pays it

    std::filesystem::remove(blocked);
    // With the way clear, this call gets the coins to the disk and only then is the bonus cleared.
    // The total in memory stays at 410, so the retry saves again without paying again.
    VersionUpdateChecker::OpenUpdatePanel();
    EXPECT_EQ(PrefTools::Get("CurrencyPrefs.Currency"), 410);
    EXPECT_EQ(CoinsOnDisk(), 410);
    EXPECT_EQ(BonusOnDisk(), 0);
}

TEST_F(AppStartup, VersionsCompareAsNumbers) {
    // 1.2.10 is newer than 1.2.9 because 10 is more than 9, although as text it would sort first.
    // In 2.x.0 the first part already decides, and a fourth part does no harm.
    for (const char* newer : {"1.3.0", "1.2.10", "2.x.0", "1.2.10.4"})
        EXPECT_TRUE(RemoteConfig::NeedUpdate(newer, "1.2.9")) << newer;
    // 7 and 7.7 are refused despite their larger first number: a version with fewer than three
    // parts does not count. An empty one does not either.
    for (const char* notNewer : {"1.2.9", "0.9.99", "1.x.99", "", "7", "7.7"})
        EXPECT_FALSE(RemoteConfig::NeedUpdate(notNewer, "1.2.9")) << notNewer;
}

TEST_F(AppStartup, ProgressIsWrittenWhenASceneIsLeft) {
    Start(1);
    // The listener writes a line whenever OnBeforeSave is raised. The count of 0 at the end shows
    // that leaving a scene writes the record without raising that event.
    Prefs::OnBeforeSave.Add(&Main::Instance(), [] { Log::Info("Going to the background"); });
    PrefTools::Set("CurrencyPrefs.Currency", 77);
    Main::Scene().SwitchAsync(SceneName::Game);
    RunSeconds(0.52f);
    Prefs::WaitForWrites();
    EXPECT_TRUE(Files::Exists(Files::DataPath("CurrencyPrefs.dat")));
    EXPECT_EQ(TimesLogged("Going to the background"), 0);
}

TEST_F(AppStartup, TheEditorWipesOnlyItsOwnSaves) {
    const std::string players = Files::DataPath("CurrencyPrefs.dat");
    const std::string editors = Files::DataPath("editor/CurrencyPrefs.dat");
    Files::WriteAtomic(players, "precious");
    Files::WriteAtomic(editors, "scrap");
    app.emplace(AppOptions{.editor = true});
    EXPECT_FALSE(Files::Exists(editors));
    // The app is ended before the player's file is read, so that anything written on the way out
    // would show as well.
    app.reset();
    EXPECT_EQ(Files::Read(players), "precious");
}

TEST_F(AppStartup, TheLoginStreakGoesByThePlayersOwnCalendar) {
    // POSIX counts hours west of Greenwich as positive, so JST-9 is nine hours ahead of UTC.
    // 10:00Z is then 19:00 on 2 March and 23:00Z is 08:00 on the 3rd, a new day. The last entry
    // falls on the 6th, and the missed 5th sets the streak back to 1.
    setenv("TZ", "JST-9", 1);
    Prefs::Initialize();
    for (const auto& [time, streak] : std::vector<std::pair<const char*, int>>{
             {"2026-03-02T10:00:00Z", 1},
             {"2026-03-02T23:00:00Z", 2}, // the next morning there
             {"2026-03-02T23:30:00Z", 2},
             {"2026-03-04T01:00:00Z", 3},
             {"2026-03-06T01:00:00Z", 1},
         }) {
        SetClock(time);
        SaveBootstrap::CheckStreak();
        // Stored after the check, so that the next round finds this round's time as the last
        // session.
        Prefs::Get<PlayPrefs>().SetLastSessionTime(DateTime::UtcNow().ToBinary());
        EXPECT_EQ(Prefs::Get<AdditionalPrefs>().ConsecutiveLoginDays(), streak) << time;
    }
}

// The mark is added before the result is looked at, so a workflow that throws still appears in the
// order. The string is taken by pointer and has to outlive the task.
Task<FlowResult> Note(std::string* order, char mark, FlowResult result) {
    *order += mark;
    if (result == FlowResult::Threw)
        throw std::runtime_error("hairball");
    co_return result;
}

TEST_F(AppStartup, WorkflowsRunInOrderUpToTheFirstFailure) {
    std::string order;
    const auto step = [&](char mark, std::optional<uint8_t> rank, FlowResult result = FlowResult::Succeeded) {
        return ProjectWorkflow{{mark}, rank, std::bind_front(Note, &order, mark, result)};
    };

    // Given as d, b, c, a and run as a, b, c, d: by rank, with equal ranks in the order given and
    // a missing rank last. Only a has run when the call returns; the others need frames.
    const Task<bool> all = ExecuteWorkflows({step('d', {}), step('b', 5), step('c', 5), step('a', 0)});
    EXPECT_EQ(order, "a");
    RunFrames(4);
    EXPECT_EQ(std::exchange(order, ""), "abcd");
    EXPECT_TRUE(all.Result());
    // A missing rank and a shared one are both reported as problems, yet neither stops the run.
    EXPECT_THAT(Log::TakeProblems(), ElementsAre(HasSubstr("[d] WorkflowAttribute"), HasSubstr("[c] Order 5")));

    // A workflow that returns Failed and one that throws end alike: c is not run, the result is
    // false and the last problem logged ends with the name b.
    for (const FlowResult failure : {FlowResult::Failed, FlowResult::Threw}) {
        const Task<bool> some = ExecuteWorkflows({step('a', 0), step('b', 1, failure), step('c', 2)});
        RunFrames(4);
        EXPECT_EQ(std::exchange(order, ""), "ab");
        EXPECT_FALSE(some.Result());
        EXPECT_THAT(Log::TakeProblems().back(), testing::EndsWith(": b"));
    }
}

TEST_F(AppStartup, AWorkflowThatThrowsDoesNotKeepThePlayerOut) {
    struct Broken : DeviceIds {
        void RequestAppSetId(Callback) override { throw std::runtime_error("hairball"); }
        void RequestAdvertisingId(Callback) override { throw std::runtime_error("hairball"); }
    };
    // Provided before the start, so that the app finds this service and not the usual one.
    Services::Provide<DeviceIds>(std::make_unique<Broken>());
    EXPECT_EQ(Start(1), SceneName::Game);
    const std::vector<std::string> lines = Log::TakeLines();
    for (const std::string_view expected :
         {"[IDInitializer] Error setup ASID JNI: hairball", "[IDInitializer] GAID JNI Error: hairball"})
        EXPECT_EQ(std::ranges::count_if(lines, [&](const std::string& line) { return line.ends_with(expected); }), 1);
    // The identifier stays empty, but both exceptions are dealt with where the identifiers are
    // requested, and so the workflows still complete.
    EXPECT_EQ(PrefTools::Get("IDPrefs.ASID"), "");
    EXPECT_TRUE(LoadingProgress::CompletedWorkflow());
}

TEST_F(AppStartup, AnSdkThatThrowsEndsTheWorkflowsButNotTheStart) {
    struct Broken : AdMediationStandIn {
        void Start() override { throw std::runtime_error("hairball"); }
    };
    Services::Provide<AdMediation>(std::make_unique<Broken>());
    EXPECT_EQ(Start(1), SceneName::Game);
    EXPECT_EQ(TimesLogged("SDKInitializer Exception: hairball"), 1);
    // An exception is logged by its own message, not by the one for an SDK that reports failure.
    // The loading step stays at 0, and Game is reached all the same.
    EXPECT_EQ(TimesLogged("PlatformMax failed."), 0);
    EXPECT_EQ(LoadingProgress::LoadingStep(), 0);
}

} // namespace
} // namespace wf
