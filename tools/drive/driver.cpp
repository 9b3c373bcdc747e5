/*
 * Plays the game in this process by posting input and then running frames, in which the game deals
 * with it. RunFrames is where time passes: each frame moves the wall clock on and, with the focus,
 * steps the game. The actions are built on it, most of them lasting one frame, while a tap takes
 * two and a drag as many as its length needs. Without the focus their input is dropped, though
 * their frames still count.
 */
#include "drive/driver.h"

#include "app/app.h"
#include "drive/inspection.h"
#include "drive/words.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/widgets/pointer/pointer.h"
#include "engine/window/offscreen.h"
#include "engine/window/window.h"
#include "platform/clock.h"
#include "platform/uuid.h"
#include "save/pref_tools.h"

#include <cstdlib>
#include <filesystem>

namespace wf {
namespace {

constexpr float kDragCellsPerSecond = 8;
constexpr double kDragRestSeconds = 0.1;
/// Sets the ids' numbers apart from the game's, which the same seed starts.
constexpr uint64_t kUuidSalt = 0x1D5EEDF0C0FFEE11;

/// "left=right"
std::pair<std::string_view, std::string_view> SplitAssignment(std::string_view text) {
    // Splits at the first sign, so the value may hold more of them. Both halves are views into the
    // text given.
    const size_t equals = text.find('=');
    if (equals == text.npos)
        Refuse("expected NAME=VALUE, not '{}'", text);
    return {text.substr(0, equals), text.substr(equals + 1)};
}

// Must run before the App is made: the records take their values as they load, and the services
// have to be set before start-up.
void ApplyStartingOptions(const DriverOptions& options) {
    const std::optional<int64_t> now = WallClock::ParseIso8601(options.now);
    if (!now)
        Refuse("'{}' is not a time like 2026-03-02T09:00:00Z", options.now);
    WallClock::StopAt(*now);
    // A size that was given wins. Otherwise the editor gets the landscape window and the game the
    // portrait one.
    Screen::Resize(options.size.value_or(options.editor ? Window::kLandscapeSize : Window::kPortraitSize),
                   options.editor);
    for (const std::string& set : options.sets) {
        const auto [path, value] = SplitAssignment(set);
        PrefTools::SetOnLoad(path, Words(value).RestAsJson());
    }
    for (const std::string& service : options.services) {
        const auto [name, behaviour] = SplitAssignment(service);
        // The part after the sign is read like a command's arguments, so "store=ok 0.5" means the
        // mode ok with a delay of 0.5.
        Words words(behaviour);
        const std::string_view mode = words.Word("MODE");
        SetService(name, mode, words.IsEmpty() ? 0 : static_cast<float>(words.Number("DELAY")));
        words.End();
    }
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    const bool hasIt = text.starts_with(prefix);
    text.remove_prefix(hasIt ? prefix.size() : 0);
    return hasIt;
}

} // namespace

class Driver::TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp writes the name it chose over the X's in place, so from here on the path is that
        // of the real folder.
        if (!mkdtemp(path.data()))
            Refuse("cannot create a folder like {}", path);
    }
    ~TemporaryFolder() {
        // The overload with an error code reports failure without throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "whiskfall-XXXXXX";
};

Driver::Driver(const DriverOptions& options) : _stagesDir(options.stages) {
    ApplyStartingOptions(options);
    // Made-up ids follow the seed as well, so that a script gives the same ones every time.
    UseUuidBits([random = Random(options.seed ^ kUuidSalt)]() mutable { return random.Next(); });
    if (options.dataDir.empty())
        _temporaryFolder = std::make_unique<TemporaryFolder>();
    _app = std::make_unique<App>(AppOptions{.dataDir = _temporaryFolder ? _temporaryFolder->path : options.dataDir,
                                            .language = options.lang,
                                            .stagesDir = options.stages,
                                            .seed = options.seed,
                                            .editor = options.editor});
}

// Defined here, where the types behind the unique pointers are complete. Members go in reverse
// order of declaration, so the App is gone before the temporary folder, which it may still write
// to while it shuts down.
Driver::~Driver() = default;

void Driver::RunFrames(int64_t count) {
    // Frames are no whole number of the clock's microseconds, yet sixty of them must make exactly a second.
    const auto microsAt = [](int64_t frame) { return frame * WallClock::kMicrosPerSecond / kFramesPerSecond; };
    for (const int64_t end = _frames + count; _frames < end; ++_frames) {
        // The step is the difference of two rounded-down times, so the rounding never adds up. The
        // first three frames last 16666, 16667 and 16667 microseconds.
        WallClock::Advance(static_cast<double>(microsAt(_frames + 1) - microsAt(_frames)) /
                           WallClock::kMicrosPerSecond);
        try {
            if (Runtime::HasFocus())
                Runtime::Step(1.0f / kFramesPerSecond);
        } catch (const std::exception& error) {
            Log::Error("[Driver] A frame threw: {}", error.what());
            throw;
        }
    }
}

void Driver::Wait(double seconds) {
    if (seconds < 0)
        Refuse("cannot wait {} seconds", seconds);
    // Rounds to the nearest frame: 0.7 seconds are 42 frames, and 0.004 seconds are none.
    RunFrames(std::llround(seconds * kFramesPerSecond));
}

std::optional<std::string> Driver::Tap(std::string_view widget) {
    const std::optional<WidgetInfo> found = FindWidget(widget);
    if (!found)
        Refuse("no visible widget '{}'", widget);
    // Found, and its path copied, before the press, because the frames that follow may change or
    // destroy the node. Without the focus nothing can take the tap.
    const Node* taker = Runtime::HasFocus() ? Pointer::TapTaker(found->rect.Center()) : nullptr;
    std::optional<std::string> path = taker ? std::optional(taker->Path()) : std::nullopt;
    PressAt(found->rect.Center(), PointerButton::Left);
    Release();
    return path;
}

void Driver::Press(Vec2 pixel, PointerButton button) {
    PressAt(Screen::FromWindow(pixel), button);
}

void Driver::Move(Vec2 pixel) {
    Post(Input::Move{Screen::FromWindow(pixel)});
    RunFrames(1);
}

void Driver::Release() {
    // Lets go of every button, so the caller need not remember which one was pressed.
    for (const PointerButton button : EnumValues<PointerButton>())
        Post(Input::Button{button, false});
    RunFrames(1);
}

void Driver::Wheel(float notches) {
    Post(Input::Wheel{{0, notches}});
    RunFrames(1);
}

void Driver::Drag(std::span<const Vec2> points) {
    if (points.empty())
        Refuse("a drag needs a point");
    PressAt(Camera::MainView().Point(points.front()), PointerButton::Left);
    for (size_t leg = 1; leg < points.size(); ++leg) {
        const Vec2 from = points[leg - 1];
        const Vec2 to = points[leg];
        // A leg from 1,2 to 1,5 is 3 cells long and takes 3 * 60 / 8 = 22.5, so 23 frames. Two
        // equal points give 0 frames, and the loop with its division is skipped.
        const int frames = CeilToInt(glm::distance(from, to) * kFramesPerSecond / kDragCellsPerSecond);
        for (int frame = 1; frame <= frames; ++frame) {
            const Vec2 point = Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames));
            // The board point goes through the camera anew in each frame, so the pointer keeps to
            // the board even if the view moves during the drag.
            Post(Input::Move{Camera::MainView().Point(point)});
            RunFrames(1);
        }
    }
    // Holds the pointer still for 6 frames before letting go. A drag of one point is just the
    // press, this rest and the release.
    Wait(kDragRestSeconds);
    Release();
}

void Driver::Type(std::string text) {
    Post(Input::Text{std::move(text)});
    RunFrames(1);
}

void Driver::Key(std::string_view name) {
    // The prefixes are taken in this order, so "Ctrl+Shift+Z" leaves "Z" to be looked up.
    const bool control = TakePrefix(name, "Ctrl+");
    const bool shift = TakePrefix(name, "Shift+");
    const std::optional<std::string> key = Input::FindKeyName(std::string(name));
    if (!key)
        Refuse("no key '{}'", name);
    Post(KeyPress{*key, shift, control});
    RunFrames(1);
}

std::vector<std::string> Driver::Solution() const {
    return StoredSolution(_stagesDir);
}

Bitmap Driver::Picture() {
    if (!_offscreen)
        _offscreen = std::make_unique<Offscreen>();
    return _offscreen->renderer.Capture();
}

void Driver::Shot(const std::string& file) {
    if (!SavePng(Picture(), file))
        Refuse("cannot write '{}'", file);
}

void Driver::Post(Input::Message message) {
    // A message posted without the focus is dropped, not kept for later.
    if (Runtime::HasFocus())
        Input::Post(std::move(message));
}

void Driver::PressAt(Vec2 screenPoint, PointerButton button) {
    // The move goes first, so that the pointer is already in place when the button goes down. Both
    // fall in the same frame.
    Post(Input::Move{screenPoint});
    Post(Input::Button{button, true});
    RunFrames(1);
}

} // namespace wf
