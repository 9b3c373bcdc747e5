#include "engine/window/gl_surface.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace wf {
namespace {

// The share of the desktop that a new window may take; the rest is for its title bar and the desktop's panels.
constexpr float kDesktopShare = 0.92f;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

float ScaleToFitDesktop(int width, int height) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return 1;
    if (width <= desktop.w && height <= desktop.h)
        return 1;
    return kDesktopShare * std::min(float(desktop.w) / float(width), float(desktop.h) / float(height));
}

bool HasDisplay() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

SDL_Window* CreateWindow(const GlSurfaceDef& def) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0); // X11 refuses SDL's default of 1
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // Without a display, the desktop that SDL makes up is no reason to shrink.
    const float scale = def.offscreen || !HasDisplay() ? 1 : ScaleToFitDesktop(def.width, def.height);
    const Uint32 flags = def.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            int(float(def.width) * scale), int(float(def.height) * scale), SDL_WINDOW_OPENGL | flags);
}

} // namespace

GlSurface::Video::Video(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // nobody reads this surface's events
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("cannot open a display");
    // SDL falls back to drawing for nobody, which a player would only see as a hang.
    if (!offscreen && !HasDisplay() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a display: neither X11 nor Wayland is available");
    }
}

GlSurface::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlSurface::GlSurface(const GlSurfaceDef& def)
    : _video(def.offscreen), _window(CreateWindow(def), SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    if (!_window)
        Fail("cannot create a window");
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context)
        Fail("cannot create an OpenGL ES 2 context");
}

GlSurface::~GlSurface() = default;

} // namespace wf
