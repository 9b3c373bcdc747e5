// A renderer that needs no display, for taking pictures of the game. It has the size of the screen's window.
#pragma once

#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/window/gl_surface.h"

namespace wf {

/// Throws std::runtime_error when there is no GL.
struct Offscreen {
    GlSurface surface{{.width = Screen::WindowSize().x, .height = Screen::WindowSize().y, .offscreen = true}};
    Renderer renderer;
};

} // namespace wf
