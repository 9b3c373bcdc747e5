/*
 * Runs actions on one remembered thread: Run calls them at once there and queues them from
 * elsewhere, for Drain to take at a frame's start, which needs Initialize to have been called.
 */
#include "core/tolvi_dispatcher.h"

#include "engine/base/frame_clock.h"
#include "engine/base/log.h"
#include "engine/runtime/runtime.h"
#include "platform/main_thread_queue.h"

#include <atomic>
#include <thread>

namespace wf::TolviDispatcher {
namespace {

std::atomic<std::thread::id> gMainThread;

void Drain() {
    MainThreadQueue::Advance(FrameClock::RealDelta());
    while (const std::optional<Action> action = MainThreadQueue::Take()) {
        // Caught per action, so that one failure does not keep the rest of the queue from running.
        try {
            (*action)();
        } catch (const std::exception& error) {
            Log::Error("[TolviDispatcher] Error: {}", error.what());
        }
    }
}

} // namespace

void Initialize() {
    // The old id is the empty one only on the first call, so Drain is added once however often
    // this runs.
    if (gMainThread.exchange(std::this_thread::get_id()) == std::thread::id())
        Runtime::OnFrameStart.Add(Drain);
}

bool IsMainThread() {
    return gMainThread == std::this_thread::get_id();
}

void Run(Action action) {
    if (!action)
        return;
    if (IsMainThread())
        action();
    else
        MainThreadQueue::Post(std::move(action));
}

void RunNextFrame(Action action) {
    if (action)
        MainThreadQueue::PostAfter(0, std::move(action));
}

} // namespace wf::TolviDispatcher
