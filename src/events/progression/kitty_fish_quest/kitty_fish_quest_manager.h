// The kitty fish quest. It is locked: it shows nothing, and play leaves it untouched.
#pragma once

#include "core/manager.h"

namespace wf {

class KittyFishQuestManager final : public ContentManager {
public:
    bool IsPlaying() const { return false; }

    void OnLevelClear() {}
    void OnLevelFail() {}
};

} // namespace wf
