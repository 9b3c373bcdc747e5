// The game's window on the desktop, and the main loop that feeds it.
#pragma once

#include "engine/base/math.h"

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

class Window {
public:
    /// Where the desktop has room for them.
    static constexpr Vec2i kPortraitSize{540, 960};
    static constexpr Vec2i kLandscapeSize{1440, 900};

    /// Throws std::runtime_error, with one clear line, when there is no display or no GL.
    explicit Window(const WindowDef& def);
    ~Window();

    /// Steps and draws frames until the window is closed, SIGTERM or SIGINT arrives, or the game asks to quit; sleeps
    /// while the window has no focus. Before it returns, the game is told that it has lost the focus.
    void Run();

private:
    class Loop;
    std::unique_ptr<Loop> _loop;
};

} // namespace wf
