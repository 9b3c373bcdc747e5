// The UFO race. It is locked: it shows nothing, and play leaves it untouched.
#pragma once

#include "core/enums/content_enums.h"
#include "core/manager.h"
#include "core/schedule/schedule_config.h"

namespace wf {

class UFORaceManager final : public ContentManager {
public:
    UFORaceState State() const { return UFORaceState::None; }
    bool IsRacing() const { return State() == UFORaceState::Racing && IsContentUnlocked(); }
    ContentPeriod CurrentPeriod() const { return ContentPeriod::A; }

    void GameClear() {}
    /// Both answer whether any simulated opponent moved.
    bool GameFail(bool /*checkPlaying*/) { return false; }
    bool SimulateDummies() { return false; }
    /// With `checkPlaying`, the race is not lost while a stage is being played.
    void CheckAndProcessRaceResult(bool /*checkPlaying*/) {}
    void SaveLastActiveTime() {}
};

} // namespace wf
