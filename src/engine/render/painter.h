// What a Visual paints with. Coordinates are those of the visual's node; colours are multiplied by the visual's own
// and by the opacity of the nodes above it.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/base/enum_names.h"

#include <span>

namespace wf {

enum class Blend { Normal, Additive };
WF_ENUM_NAMES(Blend, Normal, Additive);

struct PaintVertex {
    Vec2 position;
    /// A point of the picture, as fractions of it from the lower left.
    Vec2 uv;
    Color color;
};

class Painter {
public:
    /// How long a design pixel is here: 1 on a canvas, 1/120 in the world.
    virtual float UnitsPerPixel() const = 0;
    /// How many pixels of the window one unit of the node covers at present.
    virtual float WindowPixelsPerUnit() const = 0;
    /// What the alpha of everything that it paints is multiplied by: the visual's own and its nodes' opacity.
    virtual float Opacity() const = 0;

    /// Whether any of this rectangle, in the node's units, would be seen within the clip and the window.
    virtual bool Shows(const Rect& rect) const = 0;

    /// Mirrors what this visual paints from here on, about its node's origin.
    virtual void Mirror(bool x, bool y) = 0;

    /// Stretches a sprite over a rectangle, or with no sprite fills that.
    virtual void Draw(const Sprite* sprite, const Rect& rect, Color color = {}) = 0;
    /// A sprite around its pivot; `placement` takes its design pixels to the node's units.
    virtual void Draw(const Sprite& sprite, const Transform& placement, Color color = {},
                      Blend blend = Blend::Normal) = 0;
    /// Stretches only what is inside the sprite's border, which is drawn at `borderScale` times its size.
    virtual void DrawSliced(const Sprite& sprite, const Rect& rect, Color color = {}, float borderScale = 1) = 0;
    /// Repeats a sprite from the lower left of the rectangle.
    virtual void DrawTiled(const Sprite& sprite, const Rect& rect, Color color = {}, float tileScale = 1) = 0;
    /// A convex polygon cut from a sprite, or with no sprite a coloured one.
    virtual void DrawPolygon(const Sprite* sprite, std::span<const PaintVertex> corners) = 0;
    /// Pixels made at run time, shaded from top to bottom. They are known by their address and stamp: keep them,
    /// unchanged.
    virtual void DrawBitmap(const Bitmap& bitmap, const Rect& rect, Color top, Color bottom) = 0;
    /// The same, for what is white where it is covered.
    virtual void DrawCoverage(const Coverage& coverage, const Rect& rect, Color top, Color bottom) = 0;

protected:
    ~Painter() = default;
};

} // namespace wf
