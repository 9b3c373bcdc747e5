// Work waiting for the main thread: actions handed over by other threads, and the answers of outside services.
#pragma once

#include <functional>
#include <optional>

namespace wf {

class MainThreadQueue {
public:
    using Action = std::function<void()>;

    // Both may be called from any thread. A delayed action waits for at least one Advance, even with no delay.
    static void Post(Action action);
    static void PostAfter(float seconds, Action action);

    // Once a frame, the main thread lets the frame's real time pass and then takes actions until none is left.
    static void Advance(float seconds);
    static std::optional<Action> Take();
};

} // namespace wf
