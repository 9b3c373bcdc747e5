#include "engine/window/window.h"

#include "engine/assets/sprite.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/runtime/runtime.h"
#include "engine/window/desktop_input.h"
#include "engine/window/gl_surface.h"

#include <SDL.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace wf {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

constexpr Vec2i kSmallestSize{180, 320};
/// After a stall the game slows down rather than leaps.
constexpr float kLongestFrame = 0.1f;
/// A signal that another thread takes does not wake this one, so even asleep it looks now and then.
constexpr int kSleepMilliseconds = 500;
/// Where SDL cannot wait in the window system, it would look for events every millisecond; this looks less often.
constexpr int kNapMilliseconds = 100;
/// Of the time until the next frame, what is not spent on putting pictures on the graphics card, in case one takes
/// longer than its share.
constexpr auto kWakingMargin = std::chrono::milliseconds(2);
/// The video drivers of SDL's that sleep until an event comes.
constexpr std::array kWaitingDrivers = {"x11", "wayland", "windows", "cocoa"};

std::atomic<bool> isSignalled = false;

void OnSignal(int) {
    isSignalled = true;
}

bool CanWaitForEvents() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return std::ranges::find(kWaitingDrivers, driver) != kWaitingDrivers.end();
}

/// Returns when an event is waiting, a signal has come, or the time is up.
void WaitForEvents(int milliseconds, bool canWait) {
    if (canWait) {
        SDL_WaitEventTimeout(nullptr, milliseconds);
        return;
    }
    for (const Uint64 end = SDL_GetTicks64() + milliseconds; !isSignalled && SDL_GetTicks64() < end;) {
        SDL_PumpEvents();
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT))
            return;
        SDL_Delay(kNapMilliseconds);
    }
}

GlSurfaceDef SurfaceFor(const WindowDef& def) {
    const Vec2i size = def.landscape ? Window::kLandscapeSize : Window::kPortraitSize;
    return {def.title, size.x, size.y};
}

void SetIcon(SDL_Window* window, const Sprite& sprite) {
    Bitmap icon = sprite.LoadPixels(0.5f);
    // SDL wants straight alpha.
    for (size_t pixel = 0; pixel < icon.rgba.size(); pixel += Bitmap::kChannels) {
        const int alpha = std::max<int>(icon.rgba[pixel + 3], 1);
        for (uint8_t& channel : std::span(icon.rgba).subspan(pixel, 3))
            channel = static_cast<uint8_t>(std::min(channel * 255 / alpha, 255));
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32,
                                                              icon.width * Bitmap::kChannels, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

} // namespace

class Window::Loop {
public:
    explicit Loop(const WindowDef& def) : _surface(SurfaceFor(def)), _landscape(def.landscape), _icon(def.icon) {
        SDL_SetWindowMinimumSize(Native(), kSmallestSize.x, kSmallestSize.y);
        SDL_GL_SetSwapInterval(1);
        FitScreen();
        _renderer.emplace();
    }

    void ShowFirstPicture() {
        if (_meter)
            PresentMeasured(Clock::now());
        else
            Present();
        ApplyIcon();
    }

    bool Turn() {
        if (isSignalled || Runtime::IsQuitRequested())
            return false;
        if (!std::exchange(_isRunning, true)) {
            ApplyIcon();
            _lastFrame = _nextFrame = Clock::now();
        }
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event);
        if (Runtime::HasFocus())
            RunFrame();
        else if (!Runtime::IsQuitRequested())
            Sleep();
        return true;
    }

    void MeasureFrames(std::function<void(const FrameCost&)> meter) { _meter = std::move(meter); }

private:
    SDL_Window* Native() const { return _surface.NativeWindow(); }

    /// Once, after the first picture: finding it reads the index of every sprite.
    void ApplyIcon() {
        if (const Sprite* icon = _icon.empty() ? nullptr : Sprite::Get(std::exchange(_icon, {})))
            SetIcon(Native(), *icon);
    }

    void RunFrame() {
        const Clock::time_point now = Clock::now();
        Runtime::Step(std::min(Duration(now - std::exchange(_lastFrame, now)).count(), kLongestFrame));
        if (_meter)
            PresentMeasured(now);
        else
            Present();
        // Swapping waits for the display only where there is a real one, and that may be faster than we want.
        _nextFrame = std::max(_nextFrame + Clock::duration(std::chrono::seconds(1)) / Runtime::TargetFrameRate(), now);
        _renderer->UseIdleTime(_nextFrame - kWakingMargin);
        std::this_thread::sleep_until(_nextFrame);
    }

    void Sleep() {
        if (_needsRepaint && !Runtime::IsMinimized())
            Present();
        WaitForEvents(kSleepMilliseconds, _canWait);
        _lastFrame = _nextFrame = Clock::now();
    }

    void Present() {
        _renderer->Draw();
        SDL_GL_SwapWindow(Native());
        _needsRepaint = false;
    }

    void PresentMeasured(Clock::time_point started) {
        const Clock::time_point stepped = Clock::now();
        const FrameStats drawn = _renderer->Prepare();
        const Clock::time_point prepared = Clock::now();
        _renderer->Submit();
        SDL_GL_SwapWindow(Native());
        _renderer->Finish();
        _needsRepaint = false;
        const auto seconds = [](Clock::duration span) { return std::chrono::duration<double>(span).count(); };
        _meter({.step = seconds(stepped - started),
                .prepare = seconds(prepared - stepped),
                .present = seconds(Clock::now() - prepared),
                .drawn = drawn});
    }

    void Handle(const SDL_Event& event) {
        // With no window manager to hand the focus back, a click has to.
        if (event.type == SDL_MOUSEBUTTONDOWN)
            Runtime::SetFocus(true);
        if (event.type == SDL_QUIT)
            Runtime::RequestQuit();
        else if (event.type == SDL_WINDOWEVENT)
            HandleWindowEvent(event.window.event);
        else if (Runtime::HasFocus())
            _input.Translate(event);
    }

    void HandleWindowEvent(Uint8 kind) {
        switch (kind) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return Runtime::SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return Runtime::SetFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED:
            return Runtime::SetMinimized(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return Runtime::SetMinimized(false);
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            FitScreen();
            [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
            _needsRepaint = true;
        }
    }

    void FitScreen() const {
        Vec2i pixels;
        SDL_GL_GetDrawableSize(Native(), &pixels.x, &pixels.y);
        Screen::Resize(pixels, _landscape);
    }

    GlSurface _surface;
    bool _landscape;
    /// The name of the icon's sprite, until it is set.
    std::string _icon;
    DesktopInput _input{Native()};
    /// Made once the screen has its size, which decides that of the atlas.
    std::optional<Renderer> _renderer;
    Clock::time_point _lastFrame;
    Clock::time_point _nextFrame;
    bool _needsRepaint = false;
    bool _isRunning = false;
    bool _canWait = CanWaitForEvents();
    std::function<void(const FrameCost&)> _meter;
};

Window::Window(const WindowDef& def) {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    _loop = std::make_unique<Loop>(def);
}

Window::~Window() = default;

void Window::ShowFirstPicture() {
    _loop->ShowFirstPicture();
}

void Window::Run() {
    while (_loop->Turn()) {
    }
    Runtime::SetFocus(false);
}

bool Window::Turn() {
    return _loop->Turn();
}

void Window::MeasureFrames(std::function<void(const FrameCost&)> meter) {
    _loop->MeasureFrames(std::move(meter));
}

} // namespace wf
