// The endless league, for players who have run out of stages.
// It is locked: it shows nothing, and play leaves it untouched.
#pragma once

#include "core/manager.h"

namespace wf {

class EndlessLeagueManager final : public ContentManager {
public:
    /// One of the later stages that the player has cleared, and not one that introduces a gimmick.
    int GetRandomStageIndex() const;
    void OnArenaClear() {}
    void OnArenaFail() {}
};

} // namespace wf
