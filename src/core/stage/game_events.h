// The life of a stage, as events that pieces, screens and managers listen to.
#pragma once

#include "engine/base/event.h"

namespace wf {

struct GameEvents {
    /// The board is built and takes input.
    static inline Event<> OnPlayReady;
    /// An attempt begins, with the player's first touch. A continue is no new attempt.
    static inline Event<> OnGameStart;
    /// A panel or popup has opened, be it the first or not.
    static inline Event<> OnGamePause;
    /// The last panel or popup has closed.
    static inline Event<> OnGameResume;
    /// The player has paid to go on with a lost stage.
    static inline Event<> OnGameContinue;
    /// Raised while the saved stage is still the one that was just cleared.
    static inline Event<> OnGameClear;
    static inline Event<> OnGameOver;
};

} // namespace wf
