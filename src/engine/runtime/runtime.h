// The frame loop's body. The window calls it sixty times a second and the driver as fast as it can; nothing here needs
// a display, and drawing is a separate matter (see Renderer).
//
// A frame runs: OnFrameStart, input, fixed steps, update, tweens, routines, late update, destructions and
// scene loads, OnLayout, OnFrameEnd.
#pragma once

#include "engine/base/event.h"

namespace wf {

class Runtime {
public:
    /// Runs one frame that took this many real seconds.
    static void Step(float seconds);

    /// The clock has advanced: the time for whatever waits for the main thread.
    static inline Event<> OnFrameStart;
    /// Every FrameClock::kFixedDelta, after the components' fixed update: the time to step physics.
    static inline Event<> OnFixedStep;
    /// After the fixed steps, with how far (0..1) the frame lies towards the next one: the time to interpolate.
    static inline Event<float> OnFixedStepsDone;
    /// Everything has moved: the time to lay widgets out.
    static inline Event<> OnLayout;
    /// The last thing in a frame.
    static inline Event<> OnFrameEnd;

    /// Losing focus is the phone's going to the background: no frames run until it returns.
    static bool HasFocus();
    static bool IsMinimized();
    static void SetFocus(bool focused);
    /// Minimising takes the focus first.
    static void SetMinimized(bool minimized);
    static inline Event<bool> OnFocusChanged;
    static inline Event<bool> OnMinimizedChanged;

    /// The most frames a second that the window runs.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Closes the window after this frame.
    static void RequestQuit();
    static bool IsQuitRequested();
};

} // namespace wf
