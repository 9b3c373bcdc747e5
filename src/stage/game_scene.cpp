#include "stage/game_scene.h"

#include "board/block/block_manager.h"
#include "board/board_manager.h"
#include "board/box/box_manager.h"
#include "board/input/input_controller.h"
#include "core/audio/audio_manager.h"
#include "core/boot/loading.h"
#include "core/boot/version_update_checker.h"
#include "core/data/data_manager.h"
#include "core/main.h"
#include "core/scenes/scene_manager_ex.h"
#include "core/scenes/screen_manager.h"
#include "core/stage/game_events.h"
#include "core/stage/stage_state.h"
#include "core/time/time_manager.h"
#include "engine/base/frame_clock.h"
#include "engine/base/log.h"
#include "save/prefs.h"
#include "save/records/play_prefs.h"

namespace wf {
namespace {

constexpr int kFallbackStage = 1;

void OnTimeEnd() {
    if (!Main::IsEditorMode && !Main::Time().IsTimerFlying)
        StageState::Fail(GameFailureType::TimeOver);
}

} // namespace

GameScene::GameScene() = default;
GameScene::~GameScene() = default;

GameScene* GameScene::Current() {
    return dynamic_cast<GameScene*>(Main::Scene().Current.Get());
}

int GameScene::AdjustTimeLimit(int seconds) {
    return 10 * RoundToInt(std::floor(static_cast<float>(seconds) * 1.2f) / 10);
}

bool GameScene::Initialize() {
    if (!SceneBase::Initialize())
        return false;
    if (auto* loader = Main::Loader()) {
        if (const LoadingType page = loader->CurrentLoadingType();
            page == LoadingType::Splash || page == LoadingType::Transition)
            loader->Hide(true);
    }
    StageState::OnWon.Add(this, &GameScene::SuccessGame);
    StageState::OnLost.Add(this, &GameScene::FailGame);
    StartGame();
    VersionUpdateChecker::OpenUpdatePanel();
    return true;
}

void GameScene::StartGame(int stage) {
    Log::Info("[ZIZIZUBT] StartGame {}", stage);
    ResetGame();
    _build = InitGame(stage);
}

void GameScene::ResetGame() {
    _build.Stop();
    Main::Clear();
    _inputController.reset();
    StageState::CurrentStage = nullptr;
    InputController::UsingItem = false;
}

Task<> GameScene::InitGame(int stage) {
    // PENDING(stage): in endless mode the stage is Main::EndlessLeague().GetRandomStageIndex().
    if (Main::IsEditorMode)
        StageState::CurrentStage = Main::Data().EditorStageData;
    else
        SetStageData(stage == kSavedStage ? Prefs::Get<PlayPrefs>().Stage.Value() : stage);
    if (!StageState::CurrentStage) {
        Log::Error("[GameScene] There is no stage to play.");
        co_return;
    }

    Main::Board().GenerateBoard(*StageState::CurrentStage, true);
    Main::Board().GenerateBoardObject();
    Main::Block().OnReadyBoard();
    Main::Box().OnReadyBoard();
    StartTimer();
    // PENDING(stage): open the stage's UI root and Set it.
    Main::Screen().SetCamera();
    co_await NextFrame();

    _inputController = std::make_unique<InputController>();
    InputController::AllowInput = true;
    GameEvents::OnPlayReady();
    OnGameReady();
    StageState::SetState(GameState::Ready);
    StageState::CurrentItemType = ItemType::None;
    StageState::IsFrozen = false;
    Main::Audio().PlayBGM(StageState::CurrentStage->Difficulty == Difficulty::Normal ? BGM::GameNormal : BGM::GameHard);
    // PENDING(stage): the analytics of a stage's start; connect InputController::OnItemAimed to Main::Item().UseItem.
}

void GameScene::SetStageData(int stage) {
    const StageData* record = Main::Data().GetStageData(stage);
    if (!record)
        record = Main::Data().GetStageData(kFallbackStage);
    if (!record)
        return;
    const auto played = std::make_shared<StageData>(*record);
    played->TimeLimit = AdjustTimeLimit(record->TimeLimit);
    Log::Info("[AOS Patch] Stage {} TimeLimit -> {}", played->Index, played->TimeLimit);
    StageState::CurrentStage = played;
}

void GameScene::StartTimer() {
    GameTimer = Main::Time().NewTimer(TimerKey::GameTime, static_cast<float>(StageState::CurrentStage->TimeLimit));
    GameTimer->IsUnlimited = Prefs::Get<PlayPrefs>().IsInfiniteTime();
    GameTimer->OnTimeEnd.Add(this, OnTimeEnd);
}

void GameScene::SuccessGame() {
    StageState::LastResult = GameResult::Success;
    PlayPrefs& play = Prefs::Get<PlayPrefs>();
    if (!StageState::IsEndlessMode)
        play.Stage.Add(1);
    play.SetRetryCount(-1);
    play.SetIsInfiniteTime(false);
    // PENDING(stage): the credits of a win, its analytics, and the completed panel a second later.
}

void GameScene::FailGame() {
    StageState::LastResult = GameResult::Fail;
    // PENDING(stage): the endless league's loss, the analytics, and the failed panel a second later.
}

void GameScene::OnUpdate() {
    Main::Time().OnUpdate(FrameClock::Delta());
}

void GameScene::OnDisable() {
    _inputController.reset();
}

} // namespace wf
