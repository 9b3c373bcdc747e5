// What an attempt, a clear and a continue mean for the rest of the game: lives, statistics and the live events.
#pragma once

#include "engine/scene/component.h"

namespace wf {

class GameEventHandler final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override { _listening.Reset(); }

    static void OnGameStart();
    static void OnGameClear();
    static void OnGameContinue();

    Scope _listening;
};

} // namespace wf
