// The pointer (a mouse or the first finger), the keyboard and the clipboard.
//
// The window, or the driver in its place, posts what the player does. At the start of each frame it is replayed in
// order, so listeners miss no quick tap. Code that would rather ask once a frame can do that too.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/event.h"
#include "engine/base/math.h"

#include <optional>
#include <string>
#include <variant>

namespace wf {

enum class PointerButton { Left, Right, Middle };
WF_ENUM_NAMES(PointerButton, Left, Right, Middle);

struct KeyPress {
    /// SDL's name for the key: "Return", "Backspace", "Escape", "Left", "Home", "A".
    std::string name;
    bool shift = false;
    bool control = false;
};

/// The desktop's side of typing. Without a window there is none, and the clipboard is the game's own.
class TextServices {
public:
    virtual ~TextServices() = default;
    virtual void SetTypingArea(std::optional<Rect> area) = 0;
    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
};

class Input {
public:
    /// In screen space. While one of the events is raised, it is where that event happened.
    static Vec2 PointerPosition();
    static bool IsDown(PointerButton button = PointerButton::Left);
    /// In this frame.
    static bool WasPressed(PointerButton button = PointerButton::Left);
    static bool WasReleased(PointerButton button = PointerButton::Left);
    /// True during a release that the player did not make, as when the window loses focus. It is no click.
    static bool IsCancelling();

    static inline Event<PointerButton> OnPointerDown;
    static inline Event<PointerButton> OnPointerUp;
    static inline Event<Vec2> OnPointerMove;
    /// In notches: y is positive away from the player, x to the right.
    static inline Event<Vec2> OnWheel;
    /// Raised again while the key repeats.
    static inline Event<const KeyPress&> OnKey;
    /// Finished text, in UTF-8.
    static inline Event<const std::string&> OnText;
    /// The text that an input method is still composing; empty when it is done.
    static inline Event<const std::string&> OnComposition;

    /// Lets the desktop send text, and show its input method beside this area of the screen.
    static void StartTyping(const Rect& area);
    static void StopTyping();
    static std::string Clipboard();
    static void SetClipboard(const std::string& text);

    // For the window and the driver.
    struct Move {
        Vec2 position;
    };
    struct Button {
        PointerButton button;
        bool down;
    };
    struct Wheel {
        Vec2 notches;
    };
    struct Text {
        std::string text;
        bool composing = false;
    };
    using Message = std::variant<Move, Button, Wheel, KeyPress, Text>;

    static void Post(Message message);
    static void SetTextServices(TextServices* services);
    /// The name as KeyPress spells it ("return" gives "Return"), or nothing when there is no such key.
    static std::optional<std::string> FindKeyName(const std::string& name);

    // For the runtime.
    static void Dispatch();
    /// Forgets what was posted and lets go of every button.
    static void Cancel();
};

} // namespace wf
