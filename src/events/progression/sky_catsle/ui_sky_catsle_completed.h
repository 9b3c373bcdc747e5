// The sky castle's place on the stage-completed panel. The castle is locked, so there is no climb to show.
#pragma once

#include "engine/base/event.h"
#include "ui/base/ui.h"

namespace wf {

class UI_SkyCatsleCompleted final : public UI {
public:
    void Set(const Action& onComplete) { onComplete(); }
};

} // namespace wf
