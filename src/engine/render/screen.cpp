/*
 * Fits the design screen into the window and converts points between both, using the window size
 * and viewport that Resize stores.
 */
#include "engine/render/screen.h"

namespace wf {
namespace {

/// Height over width of the tallest phones. Beyond it there are bars above and below.
constexpr float kTallest = 21.0f / 9;

} // namespace

Vec2 Screen::FromWindow(Vec2 pixel) {
    return (Vec2(pixel.x, static_cast<float>(_windowSize.y) - pixel.y) - _viewport.min) / Density();
}

Vec2 Screen::ToWindow(Vec2 point) {
    const Vec2 fromBottom = point * Density() + _viewport.min;
    return {fromBottom.x, static_cast<float>(_windowSize.y) - fromBottom.y};
}

void Screen::Resize(Vec2i windowSize, bool mayWiden) {
    _windowSize = glm::max(windowSize, 1);
    const Vec2 window = _windowSize;
    // The tighter side sets the density. A 540x1500 window gives min(0.5, 0.78) = 0.5, so the
    // height of 3000 is cut to 2520, which fills 1260 pixels and leaves bars of 120.
    const float density = std::min(window.x / kReferenceSize.x, window.y / kReferenceSize.y);
    const Vec2 largest(mayWiden ? window.x / density : kReferenceSize.x, kReferenceSize.x * kTallest);
    const Vec2 before = std::exchange(_size, glm::round(glm::min(window / density, largest)));

    const Vec2 pixels = glm::max(glm::round(_size * density), 1.0f);
    const Vec2 bar = glm::floor((window - pixels) / 2.0f);
    _viewport = {bar, bar + pixels};
    if (_size != before)
        OnResized();
}

} // namespace wf
