// The stage reader, through to the built board: the input is a stage file as the game finds it in its stages folder,
// plain or gzipped. The whole game runs, on the stage scene. The file is read and checked as any stage is, and one
// that passes is built, views and all, and played for a few frames.
#include "fuzz/fuzz_target.h"

#include "core/data/data_manager.h"
#include "core/main.h"
#include "core/scenes/scene_manager_ex.h"
#include "core/stage/stage_state.h"
#include "drive/driver.h"
#include "platform/files.h"
#include "save/prefs.h"
#include "save/records/play_prefs.h"
#include "stage/game_scene.h"

#include <fmt/core.h>

#include <fstream>

namespace wf {
namespace {

/// One on which no guide or introduction opens.
constexpr int kStage = 5;
/// Enough for the board to be built, its lifts and towers to start, and physics to take a few steps.
constexpr int kFramesOfPlay = 4;
constexpr int kFramesToStart = 60 * 30;

struct Game {
    std::string stages = fuzz::TemporaryFolder();
    Driver driver{{.dataDir = fuzz::TemporaryFolder(), .sets = {fmt::format("PlayPrefs.Stage={}", kStage)}}};
};
Game* game = nullptr;

bool IsOnTheBoard() {
    return GameScene::Current() && StageState::State() != GameState::None;
}

void WaitForTheBoard() {
    for (int frame = 0; !IsOnTheBoard(); ++frame) {
        fuzz::Require(frame < kFramesToStart, "the game reaches its stage scene");
        game->driver.RunFrames(1);
    }
}

/// A stage that is won or lost at once moves the game on, towards the lobby in the end.
void ReturnToTheBoard() {
    Prefs::Get<PlayPrefs>().Stage.SetValue(kStage);
    if (GameScene::Current())
        return;
    Main::Scene().SwitchAsync(SceneName::Game);
    WaitForTheBoard();
}

} // namespace
} // namespace wf

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    wf::fuzz::ForgetLog();
    wf::game = new wf::Game;
    wf::WaitForTheBoard();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace wf;
    ReturnToTheBoard();
    std::ofstream(Files::Join(game->stages, fmt::format("Stage{}.json", kStage)), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Main::Data().LoadStageData(game->stages);
    if (Main::Data().GetStageData(kStage)) {
        GameScene::Current()->StartGame(kStage);
        game->driver.RunFrames(kFramesOfPlay);
    }
    fuzz::ForgetLog();
    return 0;
}
