// The screen that the game sees, and how it lies in the window.
//
// Screen space is measured in design pixels, whatever the window's size: the origin is at the bottom left, y points up,
// and a 9:16 window is 1080x1920. A taller window shows more in y. A wider one gets bars at the sides, unless the
// screen is allowed to widen (as for the level editor). The pointer and every overlay canvas live in this space.
#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"

namespace wf {

class Screen {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    static Vec2 Size() { return _size; }
    static Rect Bounds() { return {Vec2(0), _size}; }
    /// Width over height.
    static float Aspect() { return _size.x / _size.y; }
    /// Window pixels to a design pixel.
    static float Density() { return _viewport.Width() / _size.x; }

    static Vec2i WindowSize() { return _windowSize; }
    /// The part of the window between the bars, in its pixels.
    static Rect Viewport() { return _viewport; }
    /// Window pixels count from the top left.
    static Vec2 FromWindow(Vec2 pixel);
    static Vec2 ToWindow(Vec2 point);

    static void Resize(Vec2i windowSize, bool mayWiden = false);
    /// Size() has changed.
    static inline Event<> OnResized;

private:
    static inline Vec2 _size = kReferenceSize;
    static inline Vec2i _windowSize{540, 960};
    static inline Rect _viewport{{0, 0}, {540, 960}};
};

} // namespace wf
