// The games service's calls on the one saved game, as routines to wait for. An answer that comes when nobody waits
// for it any more goes nowhere.
#pragma once

#include "engine/base/frame_clock.h"
#include "engine/routine/task.h"
#include "platform/cloud/saved_games.h"

namespace wf::SavedGameCalls {

/// The limit on reading and on writing, in game time.
inline constexpr int TIMEOUT_SECONDS = 10;

Task<SavedGames::Opened> Open(ConflictStrategy strategy);
/// Of two versions in conflict, the cloud's is kept.
Task<SavedGames::Opened> OpenPreferringCloud();
Task<SavedGames::Content> Read(const SavedGame& game);
Task<SavedGameStatus> Commit(const SavedGame& game, std::string bytes);

/// The steps' result; or, when they take too long, nothing, and they are stopped where they wait.
template <class T>
Task<std::optional<T>> WithinTimeLimit(Task<T> steps) {
    const double deadline = FrameClock::Now() + TIMEOUT_SECONDS;
    co_await Until([&] { return !steps.IsRunning() || FrameClock::Now() >= deadline; });
    if (!steps.IsRunning())
        co_return steps.Result();
    steps.Stop();
    co_return std::nullopt;
}

} // namespace wf::SavedGameCalls
