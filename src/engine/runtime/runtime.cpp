/*
 * Runs one frame in a fixed order and holds the window's focus, minimised and quit flags in a
 * single file-level struct. Step moves the clock first, because the fixed steps draw on its delta,
 * and time too short for a step is carried to the next frame. SetFocus and SetMinimized call each
 * other so that a minimised window does not keep the focus.
 */
#include "engine/runtime/runtime.h"

#include "engine/base/frame_clock.h"
#include "engine/input/input.h"
#include "engine/routine/task.h"
#include "engine/scene/world.h"

namespace wf {
namespace {

struct {
    /// Scaled time that the fixed steps have yet to catch up with.
    double unstepped = 0;
    int targetFrameRate = 60;
    bool hasFocus = true;
    bool isMinimized = false;
    bool isQuitRequested = false;
} state;

void RunFixedSteps() {
    state.unstepped += FrameClock::Delta();
    for (; state.unstepped >= FrameClock::kFixedDelta; state.unstepped -= FrameClock::kFixedDelta) {
        World::FixedUpdate();
        Runtime::OnFixedStep();
    }
    // What remains is less than one step. With 2.5 steps' worth of time owed, the loop runs twice
    // and 0.5 is passed on.
    Runtime::OnFixedStepsDone(static_cast<float>(state.unstepped / FrameClock::kFixedDelta));
}

} // namespace

void Runtime::Step(float seconds) {
    FrameClock::Advance(seconds);
    OnFrameStart();
    Input::Dispatch();
    RunFixedSteps();
    World::Update();
    Tweens::Update();
    Routines::Update();
    World::LateUpdate();
    World::EndFrame();
    OnLayout();
    OnFrameEnd();
}

bool Runtime::HasFocus() {
    return state.hasFocus;
}

bool Runtime::IsMinimized() {
    return state.isMinimized;
}

void Runtime::SetFocus(bool focused) {
    // Restoring comes before the early return below, and its event fires while HasFocus still
    // gives the old answer.
    if (focused)
        SetMinimized(false);
    if (focused == state.hasFocus)
        return;
    if (!focused)
        Input::Cancel();
    state.hasFocus = focused;
    OnFocusChanged(focused);
}

void Runtime::SetMinimized(bool minimized) {
    if (minimized)
        SetFocus(false);
    if (std::exchange(state.isMinimized, minimized) != minimized)
        OnMinimizedChanged(minimized);
}

int Runtime::TargetFrameRate() {
    return state.targetFrameRate;
}

void Runtime::SetTargetFrameRate(int framesPerSecond) {
    // A rate of zero or less becomes 1.
    state.targetFrameRate = std::max(framesPerSecond, 1);
}

void Runtime::RequestQuit() {
    state.isQuitRequested = true;
}

bool Runtime::IsQuitRequested() {
    return state.isQuitRequested;
}

} // namespace wf
