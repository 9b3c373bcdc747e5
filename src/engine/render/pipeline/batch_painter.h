// The painter that visuals really paint with: it turns a DrawOrder into a DrawList.
#pragma once

#include "engine/render/draw_order.h"
#include "engine/render/pipeline/atlas.h"

namespace wf {

class BatchPainter final : private Painter {
public:
    BatchPainter(Atlas& atlas, DrawList& list) : _atlas(atlas), _list(list) {}

    void Paint(const DrawOrder& order);

private:
    /// A sprite at the density at which it is being drawn, or plain white.
    struct Picture {
        AtlasImage image;
        /// The part that is drawn, in fractions of the whole sprite.
        Rect drawn{Vec2(0), Vec2(1)};
        /// Where the whole sprite would lie in the texture.
        Rect uv = image.uv;
    };

    float UnitsPerPixel() const override { return _unitsPerPixel; }
    float WindowPixelsPerUnit() const override;
    float Opacity() const override { return _tint.a; }
    bool Shows(const Rect& rect) const override { return IsInSight(_toWindow, rect); }
    void Mirror(bool x, bool y) override;
    void Draw(const Sprite* sprite, const Rect& rect, Color color) override;
    void Draw(const Sprite& sprite, const Transform& placement, Color color, Blend blend) override;
    void DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale) override;
    void DrawTiled(const Sprite& sprite, const Rect& rect, Color color, float tileScale) override;
    void DrawPolygon(const Sprite* sprite, std::span<const PaintVertex> corners) override;
    void DrawBitmap(const Bitmap& bitmap, const Rect& rect, Color top, Color bottom) override;
    void DrawCoverage(const Coverage& coverage, const Rect& rect, Color top, Color bottom) override;

    /// False when the masks leave nothing of the item to see.
    bool PrepareStencil(const DrawOrder& order, const DrawItem& item);
    void WriteMask(const SpriteMask& mask, const DrawOrder& order, const DrawItem& masked);
    void Place(const DrawOrder& order, const DrawItem& item);

    bool IsInSight(const Transform& toWindow, const Rect& rect) const;
    /// The whole image over the rectangle.
    void DrawImage(const AtlasImage& image, const Rect& rect, Color top, Color bottom);
    Picture Select(const Sprite* sprite, float density);
    void SetTint(Color tint, Blend blend);
    std::array<uint8_t, 4> Pack(Color color, Blend blend = Blend::Normal) const;
    /// Draws the part `source` of the picture, in fractions of it, over a rectangle.
    void AddPatch(const Picture& picture, const Rect& source, const Rect& rect, Color color);
    void AddQuad(const AtlasImage& image, const Transform& toWindow, const Rect& rect, const Rect& uv,
                 std::array<uint8_t, 4> color);

    Atlas& _atlas;
    DrawList& _list;
    DrawState _state;
    /// What the stencil buffer's present value stands for.
    std::span<const SpriteMask* const> _writtenMasks;
    uint8_t _stencilValue = 0;
    Transform _screenToWindow;
    /// Most items share a clip, and so the scissor made of it.
    std::optional<Rect> _clip;
    Rect _scissor;

    // Of the visual that is painting.
    Transform _toWindow;
    float _unitsPerPixel = 1;
    Color _tint;
    Blend _blend = Blend::Normal;
    /// Pack(Color::White()), which most of what it paints is.
    std::array<uint8_t, 4> _packedTint{};
    /// A widget at rest is drawn on whole pixels, where its sprite's own fall exactly and stay crisp.
    bool _snaps = false;
};

} // namespace wf
