/*
 * Queues what the player does and replays it once a frame. Post collects messages, and Dispatch
 * takes the queue and hands each message to the Apply overload for its type, which updates the
 * shared state and raises the matching event. The polled answers read that same state. Cancel
 * skips the queue and feeds releases straight to Apply.
 */
#include "engine/input/input.h"

#include <SDL_keyboard.h>

#include <bitset>

namespace wf {
namespace {

using Buttons = std::bitset<EnumValues<PointerButton>().size()>;

struct {
    std::vector<Input::Message> posted;
    Vec2 position{0};
    Buttons down, pressed, released;
    bool cancelling = false;
    TextServices* services = nullptr;
    std::string clipboard;
} state;

size_t BitOf(PointerButton button) {
    return static_cast<size_t>(button);
}

void Apply(const Input::Move& move) {
    // The new position is stored before listeners run, so PointerPosition agrees with the event. A
    // move to the same spot raises nothing.
    if (std::exchange(state.position, move.position) != move.position)
        Input::OnPointerMove(move.position);
}

void Apply(const Input::Button& change) {
    const size_t bit = BitOf(change.button);
    // A repeated press or release is dropped, so downs and ups alternate for each button. Cancel
    // relies on this for buttons that are not held.
    if (state.down[bit] == change.down)
        return;
    state.down[bit] = change.down;
    (change.down ? state.pressed : state.released).set(bit);
    (change.down ? Input::OnPointerDown : Input::OnPointerUp).Raise(change.button);
}

void Apply(const Input::Wheel& wheel) {
    Input::OnWheel(wheel.notches);
}

void Apply(const KeyPress& key) {
    Input::OnKey(key);
}

void Apply(const Input::Text& text) {
    (text.composing ? Input::OnComposition : Input::OnText).Raise(text.text);
}

} // namespace

Vec2 Input::PointerPosition() {
    return state.position;
}

bool Input::IsDown(PointerButton button) {
    return state.down[BitOf(button)];
}

// A tap that begins and ends within one Dispatch sets both the pressed and the released bit,
// though IsDown is false again afterwards.
bool Input::WasPressed(PointerButton button) {
    return state.pressed[BitOf(button)];
}

bool Input::WasReleased(PointerButton button) {
    return state.released[BitOf(button)];
}

bool Input::IsCancelling() {
    return state.cancelling;
}

void Input::StartTyping(const Rect& area) {
    if (state.services)
        state.services->SetTypingArea(area);
}

void Input::StopTyping() {
    if (state.services)
        state.services->SetTypingArea(std::nullopt);
}

std::string Input::Clipboard() {
    return state.services ? state.services->Clipboard() : state.clipboard;
}

void Input::SetClipboard(const std::string& text) {
    if (state.services)
        state.services->SetClipboard(text);
    else
        state.clipboard = text;
}

// Merges neighbouring moves and nothing else: after move to 10, press, move to 20, the press still
// happens at 10.
void Input::Post(Message message) {
    // A gaming mouse reports a thousand times a second, and only where it ends up matters.
    if (!state.posted.empty() && std::holds_alternative<Move>(message) &&
        std::holds_alternative<Move>(state.posted.back()))
        state.posted.pop_back();
    state.posted.push_back(std::move(message));
}

void Input::SetTextServices(TextServices* services) {
    state.services = services;
}

std::optional<std::string> Input::FindKeyName(const std::string& name) {
    // Going to a code and back again yields SDL's own spelling.
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    if (key != SDLK_UNKNOWN)
        return SDL_GetKeyName(key);
    // SDL knows most keys by name only once it has a window, but it always knows their places on the keyboard.
    const SDL_Scancode place = SDL_GetScancodeFromName(name.c_str());
    if (place != SDL_SCANCODE_UNKNOWN)
        return SDL_GetScancodeName(place);
    return std::nullopt;
}

void Input::Dispatch() {
    state.pressed.reset();
    state.released.reset();
    // The queue is taken out first, so whatever a listener posts waits for the next Dispatch and
    // does not disturb this loop.
    for (const Message& message : std::exchange(state.posted, {}))
        std::visit([](const auto& each) { Apply(each); }, message);
}

void Input::Cancel() {
    state.posted.clear();
    // Set before the releases, so that OnPointerUp listeners can tell them from the player's own.
    state.cancelling = true;
    for (const PointerButton button : EnumValues<PointerButton>())
        Apply(Button{button, false});
    state.cancelling = false;
}

} // namespace wf
