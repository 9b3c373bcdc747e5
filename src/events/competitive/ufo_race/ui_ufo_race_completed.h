// The UFO race's place on the stage-completed panel. The race is locked, so there is no progress to show.
#pragma once

#include "ui/base/ui.h"

namespace wf {

class UI_UFORaceCompleted final : public UI {
public:
    void Set() {}
};

} // namespace wf
