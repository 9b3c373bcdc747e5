// The weekly leaderboard. It is locked: it shows nothing, and play leaves it untouched.
#pragma once

#include "core/manager.h"

namespace wf {

class LeaderboardManager final : public ContentManager {
public:
    void GameClear() {}
};

} // namespace wf
