/*
 * Translate turns the SDL events it knows into posts to Input, taking pointer positions from SDL's
 * points to pixels and then to screen space. In the other direction, the constructor registers
 * this object as Input's text services, for the clipboard and the input method, and the destructor
 * withdraws it. SetTypingArea switches SDL's text input on and off.
 */
#include "engine/window/desktop_input.h"

#include "engine/render/screen.h"

#include <SDL.h>

namespace wf {
namespace {

using SdlText = std::unique_ptr<char, void (*)(void*)>;

std::optional<PointerButton> ButtonOf(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return PointerButton::Left;
    case SDL_BUTTON_RIGHT:
        return PointerButton::Right;
    case SDL_BUTTON_MIDDLE:
        return PointerButton::Middle;
    default:
        return std::nullopt;
    }
}

// Keypad Enter takes Return's name, so one name covers both keys.
KeyPress KeyPressOf(const SDL_Keysym& key) {
    return {.name = SDL_GetKeyName(key.sym == SDLK_KP_ENTER ? SDL_Keycode{SDLK_RETURN} : key.sym),
            .shift = (key.mod & KMOD_SHIFT) != 0,
            .control = (key.mod & KMOD_CTRL) != 0};
}

} // namespace

DesktopInput::DesktopInput(SDL_Window* window) : _window(window) {
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_StopTextInput(); // SDL starts with it on
    Input::SetTextServices(this);
}

DesktopInput::~DesktopInput() {
    Input::SetTextServices(nullptr);
}

void DesktopInput::Translate(const SDL_Event& event) const {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        MovePointer(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The move goes first, so the press or release follows the position it happened at; a
        // button that ButtonOf does not know still posts the move.
        MovePointer(event.button.x, event.button.y);
        if (const std::optional<PointerButton> button = ButtonOf(event.button.button))
            Input::Post(Input::Button{*button, event.type == SDL_MOUSEBUTTONDOWN});
        break;
    case SDL_MOUSEWHEEL:
        Input::Post(Input::Wheel{{event.wheel.preciseX, event.wheel.preciseY}});
        break;
    case SDL_KEYDOWN:
        Input::Post(KeyPressOf(event.key.keysym));
        break;
    case SDL_TEXTINPUT:
        Input::Post(Input::Text{event.text.text});
        break;
    case SDL_TEXTEDITING:
        Input::Post(Input::Text{event.edit.text, true});
        break;
    case SDL_TEXTEDITING_EXT:
        // SDL leaves this text to its receiver to free, so such an event may be translated only
        // once. The temporary frees it after Post returns.
        Input::Post(Input::Text{SdlText(event.editExt.text, SDL_free).get(), true});
        break;
    }
}

void DesktopInput::SetTypingArea(std::optional<Rect> area) {
    if (!area)
        return SDL_StopTextInput();
    // SDL wants points: at 2 pixels per point, a corner at pixel 300 goes in as 150.
    const Vec2i topLeft = Screen::ToWindow(area->At({0, 1})) / PixelsPerPoint();
    const Vec2i size = area->Size() * Screen::Density() / PixelsPerPoint();
    const SDL_Rect rect{topLeft.x, topLeft.y, size.x, size.y};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

std::string DesktopInput::Clipboard() const {
    const SdlText text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopInput::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

float DesktopInput::PixelsPerPoint() const {
    int points = 0;
    SDL_GetWindowSize(_window, &points, nullptr);
    // 1080 pixels over 540 points give 2; a width of zero points counts as 1, to keep the division
    // valid.
    return static_cast<float>(Screen::WindowSize().x) / static_cast<float>(std::max(points, 1));
}

void DesktopInput::MovePointer(int x, int y) const {
    Input::Post(Input::Move{Screen::FromWindow(Vec2(x, y) * PixelsPerPoint())});
}

} // namespace wf
