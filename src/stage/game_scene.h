// The controller of the stage scene. It chooses the stage, has it built, runs its clock, and sees to what follows a win
// or a loss. How the stage stands is in StageState.
#pragma once

#include "core/scenes/scene_base.h"
#include "core/time/nyo_timer.h"

#include <memory>

namespace wf {

class InputController;
class UI_GameScene;

class GameScene final : public SceneBase {
public:
    static constexpr int kSavedStage = -1;

    GameScene();
    ~GameScene() override;

    /// Null in any other scene.
    static GameScene* Current();
    /// A stage is played with a fifth more time than its file says, rounded to tens of seconds; a file's time beyond
    /// a million seconds counts as a million.
    static int AdjustTimeLimit(int seconds);

    bool Initialize() override;
    /// Clears away the last stage and builds this one.
    void StartGame(int stage = kSavedStage);

    Handle<UI_GameScene> SceneUI;
    Handle<NyoTimer> GameTimer;

    /// The board is built; a booster's tutorial begins; play begins. Each follows its twin in GameEvents, if any.
    Event<> OnGameReady;
    Event<> OnGameTutorial;
    Event<> OnGameStart;

private:
    void OnUpdate() override;
    void OnDisable() override;

    void ResetGame();
    Task<> InitGame(int stage);
    void SetStageData(int stage);
    void StartTimer();
    void SuccessGame();
    void FailGame();
    Task<> ShowCompleted();
    Task<> ShowFailed();

    std::unique_ptr<InputController> _inputController;
    Task<> _build;
    /// The wait for the result panel. A late cat can turn a loss into a win, so there is only ever one.
    Task<> _endRoutine;
};

} // namespace wf
