// The game's window on the desktop, and the main loop that feeds it.
#pragma once

#include "engine/base/math.h"
#include "engine/render/renderer.h"

#include <functional>
#include <memory>
#include <string>

namespace wf {

struct WindowDef {
    std::string title;
    /// The name of a sprite.
    std::string icon;
    /// A wide window whose whole width is used, in place of the phone's 9:16.
    bool landscape = false;
};

/// What one frame of the window cost, in seconds, and what it drew.
struct FrameCost {
    /// The game's frame: input, physics, updates, routines, layout.
    double step = 0;
    /// Sorting, loading the pictures that are new, and batching.
    double prepare = 0;
    /// Drawing the batches and swapping, until the picture is finished.
    double present = 0;
    FrameStats drawn;

    double Whole() const { return step + prepare + present; }
};

class Window {
public:
    /// Where the desktop has room for them.
    static constexpr Vec2i kPortraitSize{540, 960};
    static constexpr Vec2i kLandscapeSize{1440, 900};

    /// Throws std::runtime_error, with one clear line, when there is no display or no GL.
    explicit Window(const WindowDef& def);
    ~Window();

    /// Draws the first picture at once, before the game behind the window loads, which would leave it empty all that
    /// while: the first scene fades in from it. Run and Turn go on from there.
    void ShowFirstPicture();
    /// Steps and draws frames until the window is closed, SIGTERM or SIGINT arrives, or the game asks to quit; sleeps
    /// while the window has no focus. Before it returns, the game is told that it has lost the focus.
    void Run();
    /// One turn of Run's loop: the window's events, then a frame, or a sleep while the window has no focus. False once
    /// the loop is to end; the focus is then the caller's to give up.
    bool Turn();

    /// Hands the cost of every frame from now on to `meter`, or stops measuring when it is empty. A measured frame
    /// waits for its picture to be finished, which an unmeasured one leaves to the graphics card.
    void MeasureFrames(std::function<void(const FrameCost&)> meter);

private:
    class Loop;
    std::unique_ptr<Loop> _loop;
};

} // namespace wf
