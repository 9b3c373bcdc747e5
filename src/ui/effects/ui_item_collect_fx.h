// The sparkle on a lobby icon as its reward sets off.
#pragma once

#include "engine/routine/task.h"
#include "ui/base/ui.h"

namespace wf {

class UI_ItemCollect_Fx final : public UI {
public:
    /// Plays its particles, and goes back to its pool when the last has faded.
    void PlayAndDestroy();

private:
    void OnDisable() override { _playing.Stop(); }
    Task<> Play();

    Task<> _playing;
};

} // namespace wf
