// What a player has done outlasts the game: a window closed on a result, another data folder that shares the cloud.
// A game keeps static state, so the first of two runs is played in a child process.
#include "core/boot/loading.h"
#include "core/main.h"
#include "core/scenes/scene_manager_ex.h"
#include "core/stage/stage_data.h"
#include "core/stage/stage_state.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "save/account/account_manager.h"
#include "save/save_test.h"
#include "scenarios/scenario.h"

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace wf {
namespace {

using namespace bytes;
using testing::HasSubstr;

// Checks what survives from one run of the game to the next. Folder makes a data folder,
// PlayElsewhere plays a first run on it in a forked child and closes that game, and the test then
// starts a second run in its own process on the same folder. The two runs share no memory after
// the fork, so whatever the second one knows has come through files. Folders made through Folder
// are remembered and removed in TearDown.
class KeepingProgress : public Scenario {
protected:
    static std::string NewFolder(std::string_view name) {
        // The process id keeps tests that run side by side out of each other's folders. Ids are
        // reused, so a leftover folder of the same name is emptied first.
        const auto folder = std::filesystem::temp_directory_path() / fmt::format("keeping-{}-{}", getpid(), name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder.string();
    }

    /// Plays `run` to its end in another process, closes that game, and tells whether it went as expected.
    bool PlayElsewhere(const std::function<void()>& run) {
        const pid_t child = fork();
        if (child == 0) {
            run();
            Quit();
            // The exit code is the only answer that the parent gets. _exit skips destructors and
            // the rest of the test program, so the child neither runs further tests nor removes
            // the folder that the parent is about to use.
            _exit(HasFailure() || !TakeProblems().empty() ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A child that is ended by a signal has not exited, so a crash counts as a failure too.
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    void TearDown() override {
        Scenario::TearDown();
        for (const std::string& folder : _folders)
            std::filesystem::remove_all(folder);
    }

    // emplace_back returns a reference into the vector, but the caller gets a copy, which stays
    // valid when later folders make the vector grow.
    std::string Folder(std::string_view name) { return _folders.emplace_back(NewFolder(name)); }

private:
    std::vector<std::string> _folders;
};

TEST_F(KeepingProgress, AFreshStartGoesFromTheSplashToTheFirstStage) {
    Launch();
    // Long enough for the loader to exist, and short enough to catch it still at the splash.
    Wait(0.1);
    ASSERT_TRUE(Main::Loader());
    EXPECT_EQ(Main::Loader()->CurrentLoadingType(), LoadingType::Splash);
    WaitForScene(SceneName::Game);
    EXPECT_EQ(StageState::CurrentStage->Index, 1);
    EXPECT_EQ(Main::Loader()->CurrentLoadingType(), LoadingType::None);
}

TEST_F(KeepingProgress, AStageWonJustBeforeTheWindowClosesStaysWon) {
    const std::string data = Folder("data");
    ASSERT_TRUE(PlayElsewhere([&] {
        Start({.dataDir = data});
        PlaySolution();
        EXPECT_EQ(State()["state"], "Success");
        Wait(1);
    }));

    Start({.dataDir = data});
    EXPECT_EQ(Get("PlayPrefs.Stage"), 2);
    EXPECT_EQ(StageState::CurrentStage->Index, 2);
}

TEST_F(KeepingProgress, ABoosterGiftOnScreenWhenTheWindowClosesIsOfferedAgain) {
    const std::string data = Folder("data");
    ASSERT_TRUE(PlayElsewhere([&] {
        StartAtStage(12, {.dataDir = data});
        WaitForScreen("UI_Panel_RevealItem");
    }));

    Start({.dataDir = data});
    WaitForScreen("UI_Panel_RevealItem");
    Tap("btnClose");
    WaitForScreenToClose("UI_Panel_RevealItem");
    EXPECT_EQ(Get("CurrencyPrefs.Balloon"), 2);
    EXPECT_EQ(Do("setting GuideBalloon")["value"], 6262);
}

TEST_F(KeepingProgress, TheFreeFirstTicketIsExplainedAndGivenAgainAfterAWindowClosedOverItsExplanation) {
    const std::string data = Folder("data");
    // Six guides are preset as done. The one for the ticket is not among them, so its explanation
    // is still to come.
    const DriverOptions options{
        .dataDir = data,
        .sets = {
            R"(GuidePrefs.Guide={"PiggyBank": true, "LuckyPass": true, "Competition": true, "FreeCash": true, "RemoveAds": true, "StarterPack": true})"}};
    ASSERT_TRUE(PlayElsewhere([&] {
        StartAtStage(24, options);
        WaitForWidget("UI_Popup_PurchaseInfiniteTimeTicket/UI_InfoPage/txtTap");
    }));

    Start({.dataDir = data});
    WaitForWidget("UI_Popup_PurchaseInfiniteTimeTicket/UI_InfoPage/txtTap");
    // The first run was closed during the explanation and must not have handed the ticket out
    // already.
    EXPECT_EQ(Get("CurrencyPrefs.InfiniteTimeTicket"), 0);
    // The first taps hurry the explanation along; the last one puts it away.
    while (IsVisible("UI_Popup_PurchaseInfiniteTimeTicket/UI_InfoPage/txtTap")) {
        Tap("UI_Popup_PurchaseInfiniteTimeTicket/UI_InfoPage/btnClose");
        Wait(0.1);
    }
    Wait(2);
    EXPECT_EQ(Get("CurrencyPrefs.InfiniteTimeTicket"), 1);

    // Once given, it is never explained or given again.
    Do("open UI_Popup_PurchaseInfiniteTimeTicket");
    Wait(1);
    EXPECT_FALSE(IsVisible("UI_Popup_PurchaseInfiniteTimeTicket/UI_InfoPage/txtTap"));
    EXPECT_EQ(Get("CurrencyPrefs.InfiniteTimeTicket"), 1);
}

TEST_F(KeepingProgress, ACloudSaveIsRestoredOntoAFreshDataFolderThatSharesTheCloudFolder) {
    const std::string cloud = Folder("cloud");
    const std::string old = Folder("old");
    // Dumping the path as JSON puts it in quotes and escapes it for the command.
    const std::string useCloud = "setting CloudFolder " + Json(cloud).dump();
    ASSERT_TRUE(PlayElsewhere([&] {
        StartAtStage(57, {.dataDir = old});
        Do(useCloud);
        Do("service cloud ok");
        Set("CurrencyPrefs.Currency", 1234);
        const Task<bool> saved = Main::Account().ProcessSave();
        // The save runs as a task, so the game needs time to go on before the result is read.
        Wait(2);
        EXPECT_TRUE(saved.Result());
    }));

    Start({.dataDir = Folder("new")});
    Do(useCloud);
    const Task<bool> restored = Main::Account().ProcessLoad();
    WaitForWidget("btnConfirm");
    // The restore waits for the player's consent: until the button is tapped, the new folder's own
    // progress stands.
    EXPECT_EQ(Get("PlayPrefs.Stage"), 1);
    Tap("btnConfirm");
    Wait(2);
    EXPECT_TRUE(restored.Result());
    EXPECT_EQ(Get("PlayPrefs.Stage"), 57);
    EXPECT_EQ(Get("CurrencyPrefs.Currency"), 1234);
}

TEST_F(KeepingProgress, HostileFilesCostOnlyTheirOwnRecords) {
    const std::string data = Folder("data");
    // The first run leaves healthy records behind. Some stay as they are, and the files written
    // below take the place of others.
    ASSERT_TRUE(PlayElsewhere([&] {
        Start({.dataDir = data});
        Set("CurrencyPrefs.Currency", 777);
        Set("StatPrefs.TotalPlays", 5);
    }));

    const auto encrypted = [](const std::string& plain) {
        return Crypto::AesEncrypt(plain, "whiskfallsave001", "whiskfallsave001");
    };
    const std::string stats = Files::Read(Files::Join(data, "StatPrefs.dat"));
    std::string nested = Header() + Library("Any") + Class(1, "PlayPrefs", {"_stage"}, B({2}));
    // Each object opens inside the one before, from id 2 to 49,999, and none is ever closed.
    for (int id = 2; id < 50'000; ++id)
        nested += SameClass(id, 1);
    // The guide field refers to object 1, which is the very record that holds it.
    const std::string cyclic = Header() + Library("Any") + Class(1, "GuidePrefs", {"_guide"}, B({2})) + Ref(1) + End();
    // Announces INT32_MAX and then ends at once, so a reader that reserved room by that number
    // would ask for far too much.
    const std::string huge = Header() + Library("Any") + Class(1, "CardPrefs", {"_ownedCards"}, B({2})) + B({16}) +
                             Int(2) + Int(INT32_MAX) + End();
    const std::map<std::string, std::string> hostile = {
        {"PlayPrefs.dat", encrypted(nested)},      {"GuidePrefs.dat", encrypted(cyclic)},
        {"CardPrefs.dat", encrypted(huge)},        {"MetaPrefs.dat", stats}, // another record's file
        {"ProfilePrefs.dat", stats.substr(0, 40)},                           // cut short
    };
    // Written between the two runs, when no game is open that could save over them.
    for (const auto& [name, content] : hostile)
        Files::WriteAtomic(Files::Join(data, name), content);
    const std::string cloud = Folder("cloud");
    // 100,000 open brackets and then an object that is never closed.
    Files::WriteAtomic(Files::Join(cloud, "account_save.json"), std::string(100'000, '[') + "{\"PlayPrefs\": 1");

    Start({.dataDir = data});
    EXPECT_EQ(StageState::CurrentStage->Index, 1);
    EXPECT_EQ(Get("CurrencyPrefs.Currency"), 777);
    EXPECT_EQ(Get("StatPrefs.TotalPlays"), 5);
    Do("setting CloudFolder " + Json(cloud).dump());
    const Task<bool> restored = Main::Account().ProcessLoad();
    Wait(2);
    // The restore must come to an end and report false, rather than hang or succeed.
    EXPECT_FALSE(restored.IsRunning() || restored.Result());

    std::string problems;
    for (const std::string& problem : TakeProblems())
        problems += problem + "\n";
    for (const char* record : {"PlayPrefs", "GuidePrefs", "CardPrefs", "MetaPrefs"})
        EXPECT_THAT(problems, HasSubstr(fmt::format("[PrefIO] DeserializeFromBytes<{}> Exception: ", record)));
    // This one comes from ProfilePrefs: its 40 bytes are not a whole number of 16-byte AES blocks,
    // so it already fails at decryption, before there is anything to deserialize.
    EXPECT_THAT(problems, HasSubstr("[PrefEncrypt] DecryptBinary Error: "));
    EXPECT_THAT(problems, HasSubstr("[AccountData] FromJson exception: "));
    // What could not be read is kept byte for byte under a new name, so starting the game does not
    // destroy it.
    for (const auto& [name, content] : hostile)
        EXPECT_EQ(Files::Read(Files::Join(data, name + ".unreadable")), content) << name;
}

} // namespace
} // namespace wf
