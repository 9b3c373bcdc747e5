// What a player has done outlasts the game: a window closed on a result, another data folder that shares the cloud.
// A game keeps static state, so the first of two runs is played in a child process.
#include "core/boot/loading.h"
#include "core/main.h"
#include "core/scenes/scene_manager_ex.h"
#include "core/stage/stage_data.h"
#include "core/stage/stage_state.h"
#include "save/account/account_manager.h"
#include "scenarios/scenario.h"

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace wf {
namespace {

class KeepingProgress : public Scenario {
protected:
    static std::string NewFolder(std::string_view name) {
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
            _exit(HasFailure() || !TakeProblems().empty() ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    void TearDown() override {
        Scenario::TearDown();
        for (const std::string& folder : _folders)
            std::filesystem::remove_all(folder);
    }

    std::string Folder(std::string_view name) { return _folders.emplace_back(NewFolder(name)); }

private:
    std::vector<std::string> _folders;
};

TEST_F(KeepingProgress, AFreshStartGoesFromTheSplashToTheFirstStage) {
    Launch();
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

TEST_F(KeepingProgress, ACloudSaveIsRestoredOntoAFreshDataFolderThatSharesTheCloudFolder) {
    const std::string cloud = Folder("cloud");
    const std::string old = Folder("old");
    const std::string useCloud = "setting CloudFolder " + Json(cloud).dump();
    ASSERT_TRUE(PlayElsewhere([&] {
        StartAtStage(57, {.dataDir = old});
        Do(useCloud);
        Do("service cloud ok");
        Set("CurrencyPrefs.Currency", 1234);
        const Task<bool> saved = Main::Account().ProcessSave();
        Wait(2);
        EXPECT_TRUE(saved.Result());
    }));

    Start({.dataDir = Folder("new")});
    Do(useCloud);
    const Task<bool> restored = Main::Account().ProcessLoad();
    WaitForWidget("btnConfirm");
    EXPECT_EQ(Get("PlayPrefs.Stage"), 1);
    Tap("btnConfirm");
    Wait(2);
    EXPECT_TRUE(restored.Result());
    EXPECT_EQ(Get("PlayPrefs.Stage"), 57);
    EXPECT_EQ(Get("CurrencyPrefs.Currency"), 1234);
}

} // namespace
} // namespace wf
