// How the stage being played stands. Pieces end a stage through SetState and in no other way; the game scene listens
// and does what a win or a loss calls for. The state outlives the scene, until the lobby or the next stage resets it.
#pragma once

#include "core/enums/reward_enums.h"
#include "engine/base/event.h"

#include <memory>

namespace wf {

struct StageData;

enum class GameState { None = -1, Ready, InTutorial, Playing, Success, Failed };
WF_ENUM_NAMES(GameState, None, Ready, InTutorial, Playing, Success, Failed);

enum class GameFailureType { None = -1, TimeOver, AngryOver, DynamiteOver };
WF_ENUM_NAMES(GameFailureType, None, TimeOver, AngryOver, DynamiteOver);

enum class GameResult { None = -1, Success, Fail, GiveUp, Retry };
WF_ENUM_NAMES(GameResult, None, Success, Fail, GiveUp, Retry);

class StageState {
public:
    static GameState State() { return _state; }
    static bool IsPlaying() { return _state == GameState::Playing; }
    /// Raises the GameEvents of the new state, then the events below. Setting the present state does nothing.
    static void SetState(GameState state);
    /// Loses the stage for this reason.
    static void Fail(GameFailureType reason);
    /// For what loses a stage only after an animation, by which time it may have been won.
    static void FailIfPlaying(GameFailureType reason);

    /// Why the last stage was lost.
    static inline GameFailureType FailureType = GameFailureType::None;
    static inline GameResult LastResult = GameResult::None;
    /// The stage being played, with the time limit that it is played with; null between two stages.
    static inline std::shared_ptr<StageData> CurrentStage;
    /// The stage was drawn at random for the endless league.
    static inline bool IsEndlessMode = false;
    /// The clock booster is holding the stage's time.
    static inline bool IsFrozen = false;
    /// The booster armed on the booster bar.
    static inline ItemType CurrentItemType = ItemType::None;

    // For the game scene. A play test from the editor is neither won nor lost: it goes straight back to the editor.
    static inline Event<> OnTutorialStarted;
    static inline Event<> OnPlayStarted;
    static inline Event<> OnWon;
    static inline Event<> OnLost;

private:
    static void Announce(GameState previous);
    static void Conclude();

    static inline GameState _state = GameState::None;
};

} // namespace wf
