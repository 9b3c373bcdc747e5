// The whole game, with a script in place of the player and a virtual clock in place of time. See docs/driver.md.
//
// Time passes only inside these calls, in frames of 1/60 s. A call that cannot be carried out throws a std::exception
// and changes nothing. The game keeps static state, so a process has one driver in its life.
#pragma once

#include "engine/base/json_fwd.h"
#include "engine/input/input.h"
#include "engine/render/bitmap.h"

#include <memory>

namespace wf {

class App;
struct Offscreen;

struct DriverOptions {
    /// When empty, a temporary folder that goes with the driver.
    std::string dataDir;
    std::string now = "2026-03-02T09:00:00Z";
    uint64_t seed = 1;
    std::string lang = "en";
    /// Of the window, in pixels. When not given: 540x960, or 1440x900 in the editor.
    std::optional<Vec2i> size;
    /// Stage files found here take the place of the shipped ones.
    std::string stages;
    /// "PlayPrefs.Stage=13": set as soon as the record has loaded.
    std::vector<std::string> sets;
    /// "store=ok": set before start-up.
    std::vector<std::string> services;
    bool editor = false;
};

class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    explicit Driver(const DriverOptions& options);
    /// Closes the window, as it were: the game saves and shuts down.
    ~Driver();

    /// Without the focus the game stands still, and only the wall clock moves.
    void RunFrames(int64_t count);
    void Wait(double seconds);
    /// Since the start, in the background too.
    int64_t Frames() const { return _frames; }

    /// Taps the topmost visible widget with this name or end of a path. Gives the path of whatever took the tap.
    std::optional<std::string> Tap(std::string_view widget);
    /// In window pixels from the top left. One frame each.
    void Press(Vec2 pixel, PointerButton button = PointerButton::Left);
    void Move(Vec2 pixel);
    void Release();
    void Wheel(float notches);
    /// In board coordinates. One point is a tap on the board.
    void Drag(std::span<const Vec2> points);
    void Type(std::string text);
    /// By SDL's name, which "Ctrl+" and "Shift+" may precede.
    void Key(std::string_view name);

    /// The stored solution of the present stage, as commands.
    std::vector<std::string> Solution() const;

    Bitmap Picture();
    void Shot(const std::string& file);

private:
    class TemporaryFolder;

    /// Input does not reach a window without the focus.
    static void Post(Input::Message message);
    void PressAt(Vec2 screenPoint, PointerButton button);

    std::unique_ptr<TemporaryFolder> _temporaryFolder;
    std::unique_ptr<App> _app;
    /// Made for the first picture: until then there is no GL.
    std::unique_ptr<Offscreen> _offscreen;
    std::string _stagesDir;
    int64_t _frames = 0;
};

} // namespace wf
