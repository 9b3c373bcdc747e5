/*
 * Moves the one static stage state along: SetState stores the new value first, Announce raises the
 * events that go with it, and Conclude ends a won or lost stage through OnWon or OnLost, or by
 * loading the editor in editor mode.
 */
#include "core/stage/stage_state.h"

#include "core/main.h"
#include "core/scenes/scene_manager_ex.h"
#include "core/stage/game_events.h"

namespace wf {

void StageState::SetState(GameState state) {
    if (state == _state)
        return;
    Announce(std::exchange(_state, state));
    Conclude();
}

void StageState::Fail(GameFailureType reason) {
    // Stored before the state changes, so that listeners to the loss can already read it.
    FailureType = reason;
    SetState(GameState::Failed);
}

void StageState::FailIfPlaying(GameFailureType reason) {
    if (IsPlaying())
        Fail(reason);
}

void StageState::Announce(GameState previous) {
    if (_state == GameState::InTutorial) {
        OnTutorialStarted.Raise();
    } else if (_state == GameState::Playing && previous != GameState::Failed) {
        // Going back from Failed to Playing raises neither of these two.
        GameEvents::OnGameStart.Raise();
        OnPlayStarted.Raise();
    } else if (_state == GameState::Success) {
        GameEvents::OnGameClear.Raise();
    } else if (_state == GameState::Failed) {
        GameEvents::OnGameOver.Raise();
    }
}

void StageState::Conclude() {
    if (_state != GameState::Success && _state != GameState::Failed)
        return;
    if (Main::IsEditorMode)
        Main::Scene().Load(SceneName::Editor);
    else
        (_state == GameState::Success ? OnWon : OnLost).Raise();
}

} // namespace wf
