// What a visual that places whole sprites would draw, without drawing it. A unit is a design pixel.
#pragma once

#include "engine/render/visual.h"

namespace wf {

// One sprite as it was handed to the painter. The name is a view, so it holds only as long as the
// text it looks at.
struct PaintedSprite {
    std::string_view name;
    Transform placement;
    Color color;
};

inline std::vector<PaintedSprite> Painted(const Visual& visual, float density = 1) {
    struct Recorder final : Painter {
        float UnitsPerPixel() const override { return 1; }
        float WindowPixelsPerUnit() const override { return density; }
        float Opacity() const override { return 1; }
        // Only this call is kept, without its blend; the other ways of drawing leave nothing in
        // the list.
        void Draw(const Sprite& sprite, const Transform& placement, Color color, Blend) override {
            painted.push_back({sprite.name, placement, color});
        }
        // Nothing is culled, so what a visual would leave out when off screen is listed too.
        bool Shows(const Rect&) const override { return true; }
        void Mirror(bool, bool) override {}
        void Draw(const Sprite*, const Rect&, Color) override {}
        void DrawSliced(const Sprite&, const Rect&, Color, float) override {}
        void DrawTiled(const Sprite&, const Rect&, Color, float) override {}
        void DrawPolygon(const Sprite*, std::span<const PaintVertex>) override {}
        void DrawBitmap(const Bitmap&, const Rect&, Color, Color) override {}
        void DrawCoverage(const Coverage&, const Rect&, Color, Color) override {}

        float density = 1;
        std::vector<PaintedSprite> painted;
    } recorder;
    // A local class cannot read the parameters of the function around it, so the density is handed
    // over before painting.
    recorder.density = density;
    visual.Paint(recorder);
    return recorder.painted;
}

// The names come in the order of the draw calls, repeated for a sprite that was drawn more than
// once.
inline std::vector<std::string_view> PaintedNames(const Visual& visual, float density = 1) {
    std::vector<std::string_view> names;
    for (const PaintedSprite& sprite : Painted(visual, density))
        names.push_back(sprite.name);
    return names;
}

} // namespace wf
