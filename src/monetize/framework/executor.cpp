/*
 * Keeps delayed actions in a map of tasks, owned by a component on a persistent node. The first
 * CallDelayExecute creates that runner; its destruction calls Forget, which drops every task and
 * lets a later call start afresh with a new runner.
 */
#include "monetize/framework/executor.h"

#include "engine/base/log.h"
#include "engine/routine/task.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

#include <exception>
#include <map>

namespace wf {

class Executor::ExecuteRunner final : public Component {
    void OnDestroy() override { Executor::Forget(); }
};

namespace {

Handle<Executor::ExecuteRunner> gRunner;
std::map<Executor::Run, Task<>> gRuns;
// Not reset by Forget, so a number from before the runner was destroyed can never name a newer
// run.
Executor::Run gLastRun = 0;
bool gInitialized = false;

void RunSafely(const Action& process) {
    // An exception ends here as a warning instead of travelling into the task that runs the
    // action.
    try {
        process();
    } catch (const std::exception& error) {
        Log::Warning("[Executor] {}", error.what());
    }
}

} // namespace

void Executor::Initialize() {
    Node& node = Node::Create("[MONETIZATION EXECUTOR]", &World::Persistent());
    gRunner = Handle(&node.Add<ExecuteRunner>());
    gInitialized = true;
}

void Executor::Forget() {
    gInitialized = false;
    gRuns.clear();
    gRunner = {};
}

Executor::Run Executor::CallDelayExecute(float delaySeconds, Action process) {
    // The handle is tested besides the flag, so a runner that is gone is replaced before a task is
    // tied to it.
    if (!gInitialized || !gRunner)
        Initialize();
    if (!process)
        return 0;
    // Counts up before use, so the first run is 1 and 0 stays free for "no run".
    const Run run = ++gLastRun;
    gRuns[run] = After(gRunner.Get(), delaySeconds, [process = std::move(process)] { RunSafely(process); });
    return run;
}

void Executor::CancelDelayExecute(Run run) {
    if (!gInitialized)
        return;
    // An unknown number, 0 included, is simply not found.
    if (const auto found = gRuns.find(run); found != gRuns.end()) {
        found->second.Stop();
        gRuns.erase(found);
    }
}

void Executor::CancelAllDelayExecute() {
    if (!gInitialized)
        return;
    for (const auto& [id, run] : gRuns)
        run.Stop();
    gRuns.clear();
}

} // namespace wf
