// Turns SDL's pointer, keyboard and text events into the game's input, and gives it the desktop's clipboard and input
// method. A finger needs nothing of its own: SDL reports the first one as the mouse.
#pragma once

#include "engine/input/input.h"

struct SDL_Window;
union SDL_Event;

namespace wf {

class DesktopInput final : public TextServices {
public:
    explicit DesktopInput(SDL_Window* window);
    ~DesktopInput() override;

    void Translate(const SDL_Event& event) const;

    void SetTypingArea(std::optional<Rect> area) override;
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;

private:
    /// On a dense screen SDL counts in points of several pixels.
    float PixelsPerPoint() const;
    void MovePointer(int x, int y) const;

    SDL_Window* _window;
};

} // namespace wf
