// An SDL window with a GL ES 2 context: either on the desktop, or off screen where there is no display at all.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace wf {

struct GlSurfaceDef {
    std::string title;
    int width = 540;
    int height = 960;
    bool offscreen = false;
};

class GlSurface {
public:
    /// Makes the context current. Throws std::runtime_error with one clear line when there is no display or no GL.
    explicit GlSurface(const GlSurfaceDef& def);
    ~GlSurface();

    SDL_Window* NativeWindow() const { return _window.get(); }

private:
    /// Keeps SDL's video subsystem up for as long as the surface lives.
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace wf
