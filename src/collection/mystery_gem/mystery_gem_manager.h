// The mystery gem hunt and its daily missions. It is locked: it shows nothing, and play leaves it untouched.
#pragma once

#include "core/enums/content_enums.h"
#include "core/manager.h"

namespace wf {

class MysteryGemManager final : public ContentManager {
public:
    void AddMissionCount(MysteryGemMissionType, int /*value*/) {}
};

} // namespace wf
