// Runs an action after a delay of game time, on a hidden runner that lives for the whole run:
//
//     const Executor::Run run = Executor::CallDelayExecute(3, [] { ShowNextAd(); });
//     Executor::CancelDelayExecute(run);
//
// The action never runs inside the call, even without a delay, and one that throws stops no other.
#pragma once

#include "engine/base/event.h"

#include <cstdint>

namespace wf {

class Executor {
public:
    /// Names one delayed run; 0 names none.
    using Run = uint64_t;

    /// A null `process` starts nothing.
    static Run CallDelayExecute(float delaySeconds, Action process);
    /// A run that is over, or older than the runner, is only forgotten.
    static void CancelDelayExecute(Run run);
    static void CancelAllDelayExecute();

    /// The runner's component; it has no behaviour of its own.
    class ExecuteRunner;

private:
    static void Initialize();
    static void Forget();
};

} // namespace wf
