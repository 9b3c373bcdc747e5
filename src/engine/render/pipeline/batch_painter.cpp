/*
 * Turns the items of a draw order into textured quads and polygons on a draw list, each handed
 * over with the batch state it needs. Paint sets the stencil, transform, scissor, shading and tint
 * for an item, and the item's visual then calls back into the drawing methods, which rely on what
 * Paint left in those members. These drop what is out of sight, take a picture from the atlas at a
 * fitting density, and work out corners in window pixels. Sprites pass through Select, which also
 * completes the state, so it has to run before their vertices are added.
 */
#include "engine/render/pipeline/batch_painter.h"

#include "engine/render/screen.h"
#include "engine/render/sprite_mask.h"

namespace wf {
namespace {

constexpr Rect kWhole{Vec2(0), Vec2(1)};
// Half a step of an 8-bit channel: anything fainter would round to an alpha of 0 in Packed.
constexpr float kLeastVisibleAlpha = 0.5f / 255;
/// Tiles smaller than this, in window pixels, are a haze that is not worth their number.
constexpr float kSmallestTile = 2;

Transform ScreenToWindow() {
    return Transform::Of(Screen::Viewport().min, 0, Vec2(Screen::Density()));
}

// How many window pixels one unit covers along each axis, whatever the rotation or mirroring.
Vec2 AxisLengths(const Transform& transform) {
    return {glm::length(transform.x), glm::length(transform.y)};
}

float Largest(Vec2 vector) {
    return std::max(std::abs(vector.x), std::abs(vector.y));
}

Vec2 Snap(Vec2 point) {
    constexpr float kPastHalf = 0.501f; // rounding errors must not send the two ends of an edge different ways
    return glm::floor(point + kPastHalf);
}

/// The part of `whole` at these fractions of it.
Rect PartOf(const Rect& whole, const Rect& fractions) {
    return {whole.At(fractions.min), whole.At(fractions.max)};
}

/// The fractions of `whole` at which `part` lies.
Rect FractionsOf(const Rect& whole, const Rect& part) {
    // The inverse of PartOf. The result goes beyond 0 to 1 where `part` is larger than `whole`,
    // which Select makes use of. `whole` must have a size, since it is the divisor.
    return {(part.min - whole.min) / whole.Size(), (part.max - whole.min) / whole.Size()};
}

/// Premultiplied; without alpha where it adds light.
std::array<uint8_t, 4> Packed(Color tinted, bool adds) {
    const float alpha = Clamp01(tinted.a);
    const auto channel = [alpha](float value) { return static_cast<uint8_t>(Clamp01(value) * alpha * 255 + 0.5f); };
    // A channel of 1 yields the alpha itself. With an alpha of 0, premultiplied blending takes
    // nothing away from what is behind, so the colour is purely added.
    return {channel(tinted.r), channel(tinted.g), channel(tinted.b), channel(adds ? 0 : 1)};
}

/// Cuts away what lies beyond one line of the picture: uv[axis] * sign may not be less than limit * sign.
std::vector<PaintVertex> Cut(const std::vector<PaintVertex>& corners, int axis, float limit, float sign) {
    std::vector<PaintVertex> kept;
    for (size_t i = 0; i < corners.size(); ++i) {
        const PaintVertex& from = corners[i];
        // The last corner is joined to the first, so that the closing edge is cut too.
        const PaintVertex& to = corners[(i + 1) % corners.size()];
        const float fromDepth = (from.uv[axis] - limit) * sign;
        const float toDepth = (to.uv[axis] - limit) * sign;
        if (fromDepth >= 0)
            kept.push_back(from);
        // The edge crosses the line only if its ends lie strictly on either side. An end exactly
        // on the line gives a product of 0: it was kept as a corner, and adding it here again
        // would double it.
        if (fromDepth * toDepth < 0) {
            // With depths of 0.3 and -0.1 the crossing is at 0.3 / 0.4, three quarters of the way
            // along.
            const float t = fromDepth / (fromDepth - toDepth);
            kept.push_back(
                {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
        }
    }
    return kept;
}

} // namespace

void BatchPainter::Paint(const DrawOrder& order) {
    _screenToWindow = ScreenToWindow();
    for (const DrawItem& item : order.Items()) {
        if (!item.visual || item.opacity * item.visual->GetColor().a < kLeastVisibleAlpha || item.clip.IsEmpty())
            continue;
        // Has to come before the rest: writing a mask goes through Place and SetTint and replaces
        // the whole state, all of which is then set anew for the item itself.
        if (!PrepareStencil(order, item))
            continue;
        Place(order, item);
        if (item.clip != _clip) {
            _clip = item.clip;
            const Rect clip = _screenToWindow.Bounds(item.clip);
            _scissor = Screen::Viewport().Intersection({Snap(clip.min), Snap(clip.max)});
        }
        // Set for each item, even when the clip is the same, because WriteMask leaves the whole
        // viewport here.
        _state.scissor = _scissor;
        // Replaces all of the shading, so that no mask texture or uv of the item before lingers.
        _state.shading = {item.visual->GetMaterial()};
        if (const Vec2 size = item.node->Size(); _state.shading.material && size.y > 0)
            _state.shading.aspect = size.x / size.y;
        SetTint(item.visual->Tint() * Color{item.brightness, item.brightness, item.brightness, item.opacity},
                item.visual->GetBlend());
        if (!_state.scissor.IsEmpty())
            item.visual->Paint(*this);
    }
}

// False when the item is not to be shown at all: it shows only inside masks, and there are none.
bool BatchPainter::PrepareStencil(const DrawOrder& order, const DrawItem& item) {
    const std::span<const SpriteMask* const> masks = order.MasksOf(item);
    const bool showsInside = item.masking == MaskInteraction::VisibleInsideMask;
    if (masks.empty()) {
        _state.stencil = StencilUse::None;
        _state.stencilValue = 0;
        return !showsInside;
    }
    // Items in a row with the same masks share what is already in the stencil, so the masks are
    // written once for all of them.
    if (!std::ranges::equal(masks, _writtenMasks)) {
        _writtenMasks = masks;
        // Runs from 1 to 255 and then starts at 1 again, never giving the 0 that unmasked items
        // carry. A new value tells these masks from the ones written just before.
        _stencilValue = _stencilValue % 255 + 1;
        for (const SpriteMask* mask : masks)
            WriteMask(*mask, order, item);
    }
    _state.stencil = showsInside ? StencilUse::Inside : StencilUse::Outside;
    _state.stencilValue = _stencilValue;
    return true;
}

void BatchPainter::WriteMask(const SpriteMask& mask, const DrawOrder& order, const DrawItem& masked) {
    // The scissor is the whole viewport rather than the item's clip, since items with other clips
    // may reuse the mask. No shading is set, so the mask is drawn without the item's material.
    _state = {.stencil = StencilUse::Write, .stencilValue = _stencilValue, .scissor = Screen::Viewport()};
    SetTint(Color::White(), _blend);
    // The mask takes over the masked item's canvas and overlay flags, so that both are placed in
    // the same way.
    Place(order, {.node = &mask.GetNode(), .onCanvas = masked.onCanvas, .onOverlay = masked.onOverlay});
    if (masked.onCanvas)
        Draw(mask.GetSprite(), mask.GetNode().LocalRect(), {});
    else if (mask.GetSprite())
        Draw(*mask.GetSprite(), Transform::Of(Vec2(0), 0, Vec2(_unitsPerPixel)), {}, Blend::Normal);
}

void BatchPainter::Place(const DrawOrder& order, const DrawItem& item) {
    const Transform toScreen = order.ToPicture(item);
    _toWindow = _screenToWindow * toScreen;
    // The size of a sprite's pixel in the node's units.
    _unitsPerPixel = item.onCanvas ? 1 : 1 / kPixelsPerUnit;
    // Only a picture on the overlay that is neither turned nor scaled, though perhaps mirrored, is
    // rounded to whole window pixels. The comparison is exact, so the slightest turn or scaling
    // switches this off.
    _snaps = item.onOverlay && glm::abs(toScreen.x) == Vec2(1, 0) && glm::abs(toScreen.y) == Vec2(0, 1);
}

float BatchPainter::WindowPixelsPerUnit() const {
    return Largest(AxisLengths(_toWindow));
}

// Applied before the node's own transform, so it mirrors about the node's origin. It lasts until
// the next Place, and a second call adds to the first.
void BatchPainter::Mirror(bool x, bool y) {
    _toWindow = _toWindow * Transform::Of(Vec2(0), 0, Vec2(x ? -1 : 1, y ? -1 : 1));
}

void BatchPainter::Draw(const Sprite* sprite, const Rect& rect, Color color) {
    if (!IsInSight(_toWindow, rect))
        return;
    // Window pixels to a sprite pixel on each axis: 100 pixels across 50 units, at 4 window pixels
    // to a unit, give 2.
    const Vec2 stretch = sprite ? AxisLengths(_toWindow) * rect.Size() / sprite->size : Vec2(0);
    const Material* material = _state.shading.material;
    const bool repeats = material && material->HasFloat(Material::kTiling);
    // A repeating material shows the sprite several times over the height, each time smaller: a
    // stretch of 3 with a tiling of 6 needs a density of only 0.5.
    const float density = repeats ? stretch.y / material->GetFloat(Material::kTiling) : Largest(stretch);
    AddPatch(Select(sprite, density), kWhole, rect, color);
}

void BatchPainter::Draw(const Sprite& sprite, const Transform& placement, Color color, Blend blend) {
    const Transform toWindow = _toWindow * placement;
    if (!IsInSight(toWindow, sprite.Bounds()))
        return;
    const Picture picture = Select(&sprite, Largest(AxisLengths(toWindow)));
    // Covers only the part that has pixels, and goes straight to AddQuad, so it is never snapped.
    AddQuad(picture.image, toWindow, PartOf(sprite.Bounds(), picture.drawn), PartOf(picture.uv, picture.drawn),
            Pack(color, blend));
}

void BatchPainter::DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale) {
    if (rect.IsEmpty() || !IsInSight(_toWindow, rect))
        return;
    const Vec2 near(sprite.border.left, sprite.border.bottom);
    const Vec2 far(sprite.border.right, sprite.border.top);
    // In a rectangle too small for them, the borders give way.
    const Vec2 scale = glm::min(Vec2(_unitsPerPixel * borderScale), rect.Size() / glm::max(near + far, 1.0f));
    const std::array<Vec2, 4> from{Vec2(0), near / sprite.size, 1.0f - far / sprite.size, Vec2(1)};
    // The same four lines as in `from`, but in the rectangle. Borders of 20 on both sides, at a
    // scale of 1, in a width of 30 shrink by 30 / 40 to 15 each; the lines are then at 0, 15, 15
    // and 30, and the empty middle is skipped below.
    const std::array<Vec2, 4> to{rect.min, rect.min + near * scale, rect.max - far * scale, rect.max};

    // The density follows the borders, which keep their scale, and not the stretched middle.
    const Picture picture = Select(&sprite, WindowPixelsPerUnit() * _unitsPerPixel * borderScale);
    const auto cell = [](const std::array<Vec2, 4>& lines, int column, int row) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Rect source = cell(from, column, row);
            source.max = glm::max(source.max, source.min + 1e-4f); // borders that meet still leave a line to stretch
            if (const Rect target = cell(to, column, row); !target.IsEmpty())
                AddPatch(picture, source, target, color);
        }
    }
}

void BatchPainter::DrawTiled(const Sprite& sprite, const Rect& rect, Color color, float tileScale) {
    const Vec2 tile = sprite.size * _unitsPerPixel * tileScale;
    // This also turns away tiles without a size, by which the count below would divide.
    if (std::min(tile.x, tile.y) * WindowPixelsPerUnit() < kSmallestTile || !IsInSight(_toWindow, rect))
        return;
    const Picture picture = Select(&sprite, WindowPixelsPerUnit() * _unitsPerPixel * tileScale);
    // Rounded up, so the last tile may stick out: a width of 250 with tiles of 100 takes three,
    // and the third shows only its first half.
    const Vec2i count = glm::ceil(rect.Size() / tile);
    for (Vec2i at(0); at.y < count.y; ++at.y) {
        for (at.x = 0; at.x < count.x; ++at.x) {
            const Rect whole{rect.min + Vec2(at) * tile, rect.min + Vec2(at + 1) * tile};
            const Rect shown = whole.Intersection(rect);
            if (IsInSight(_toWindow, shown))
                AddPatch(picture, FractionsOf(whole, shown), shown, color);
        }
    }
}

void BatchPainter::DrawPolygon(const Sprite* sprite, std::span<const PaintVertex> corners) {
    if (corners.size() < 3)
        return;
    const PaintVertex &a = corners[0], &b = corners[1];
    // The first edge stands for the whole polygon: if it spans 0.5 of a sprite 200 pixels wide and
    // is 2 units long, a pixel is 0.02 units. Without a sprite, or with equal uvs at both ends,
    // the usual size of a pixel is taken.
    const float pixels = sprite ? glm::length((b.uv - a.uv) * sprite->size) : 0;
    const float units = pixels > 0 ? glm::distance(a.position, b.position) / pixels : _unitsPerPixel;
    const Picture picture = Select(sprite, WindowPixelsPerUnit() * units);

    std::vector<PaintVertex> kept(corners.begin(), corners.end());
    // Beyond the drawn part the uvs would leave the picture's place on its texture, so the polygon
    // is cut at all four sides. Plain white needs no cutting.
    for (int axis = 0; sprite && axis < 2; ++axis)
        kept = Cut(Cut(kept, axis, picture.drawn.min[axis], 1), axis, picture.drawn.max[axis], -1);
    std::vector<DrawVertex> vertices;
    for (const PaintVertex& corner : kept)
        vertices.push_back({_toWindow.Point(corner.position), picture.uv.At(corner.uv), Pack(corner.color)});
    _state.blend = true;
    _list.Add(_state, vertices);
}

void BatchPainter::DrawBitmap(const Bitmap& bitmap, const Rect& rect, Color top, Color bottom) {
    // Checked before the atlas is asked, so that a picture out of sight is not loaded for this.
    if (!bitmap.IsEmpty() && IsInSight(_toWindow, rect))
        DrawImage(_atlas.ImageOf(bitmap), rect, top, bottom);
}

void BatchPainter::DrawCoverage(const Coverage& coverage, const Rect& rect, Color top, Color bottom) {
    if (!coverage.IsEmpty() && IsInSight(_toWindow, rect))
        DrawImage(_atlas.ImageOf(coverage), rect, top, bottom);
}

void BatchPainter::DrawImage(const AtlasImage& image, const Rect& rect, Color top, Color bottom) {
    _state.texture = image.texture;
    _state.blend = true;
    // These pictures have no trimmed margin, so the whole and its pixels are the same rectangle.
    if (_state.shading.material)
        _state.shading.spriteUv = _state.shading.pixelsUv = image.uv;
    const auto corner = [&](Vec2 at, std::array<uint8_t, 4> color) {
        return DrawVertex{_toWindow.Point(rect.At(at)), image.uv.At(at), color};
    };
    const std::array<uint8_t, 4> packedTop = Pack(top);
    const std::array<uint8_t, 4> packedBottom = Pack(bottom);
    _list.Add(_state, std::array{corner({0, 0}, packedBottom), corner({1, 0}, packedBottom), corner({1, 1}, packedTop),
                                 corner({0, 1}, packedTop)});
}

bool BatchPainter::IsInSight(const Transform& toWindow, const Rect& rect) const {
    // Tests the bounding box, so a turned rectangle may pass though none of it shows. The state's
    // scissor must be set before this is called.
    return !toWindow.Bounds(rect).Intersection(_state.scissor).IsEmpty();
}

BatchPainter::Picture BatchPainter::Select(const Sprite* sprite, float density) {
    Picture picture{sprite ? _atlas.ImageOf(*sprite, density) : _atlas.White(_state.texture)};
    if (sprite && !sprite->trim.IsEmpty()) {
        // For a sprite 100 wide with pixels from 25 to 75, `drawn` is 0.25 to 0.75. Seen from
        // there the whole sprite reaches from -0.5 to 1.5, so an image at 0.4 to 0.6 gets a `uv`
        // of 0.3 to 0.7. Fractions of the whole sprite can then be looked up in `uv` directly, as
        // long as they stay within `drawn`.
        picture.drawn = FractionsOf({Vec2(0), sprite->size}, sprite->trim);
        picture.uv = PartOf(picture.image.uv, FractionsOf(picture.drawn, kWhole));
    }
    if (const Sprite* mask = _state.shading.material ? _state.shading.material->GetMaskTexture() : nullptr) {
        // The mask is asked for at the sprite's density, and its uvs are widened over its trimmed
        // margin in the same way.
        const AtlasImage image = _atlas.ImageOf(*mask, density);
        const Rect drawn = mask->trim.IsEmpty() ? kWhole : FractionsOf({Vec2(0), mask->size}, mask->trim);
        _state.shading.maskTexture = image.texture;
        _state.shading.maskSpriteUv = PartOf(image.uv, FractionsOf(drawn, kWhole));
        _state.shading.maskPixelsUv = image.uv;
    }
    _state.texture = picture.image.texture;
    if (_state.shading.material) { // a shader may move pixels into the trimmed margin
        _state.shading.spriteUv = picture.uv;
        _state.shading.pixelsUv = picture.image.uv;
        picture.drawn = kWhole;
    }
    return picture;
}

void BatchPainter::SetTint(Color tint, Blend blend) {
    _tint = tint;
    _blend = blend;
    // Packed once here, so that Pack can hand it out unchanged for plain white quads.
    _packedTint = Packed(tint, blend == Blend::Additive);
}

std::array<uint8_t, 4> BatchPainter::Pack(Color color, Blend blend) const {
    if (color == Color::White() && blend == Blend::Normal)
        return _packedTint;
    // Either the visual's blend or the quad's own is enough to make it add light.
    return Packed(color * _tint, blend == Blend::Additive || _blend == Blend::Additive);
}

void BatchPainter::AddPatch(const Picture& picture, const Rect& source, const Rect& rect, Color color) {
    // `source` is the part of the sprite that would fill `rect`. Its empty margin is left out and
    // the target shrinks to match: with pixels from 0.25 to 0.75, a target of 0 to 200 becomes 50
    // to 150.
    const Rect drawn = source.Intersection(picture.drawn);
    if (drawn.IsEmpty())
        return;
    Rect target = PartOf(rect, FractionsOf(source, drawn));
    // Two corners are enough, since snapping rules out any turn. The target is in window pixels
    // from here on, hence the identity transform below. Patches that share an edge round it alike
    // and leave no gap.
    if (_snaps)
        target = {Snap(_toWindow.Point(target.min)), Snap(_toWindow.Point(target.max))};
    AddQuad(picture.image, _snaps ? Transform{} : _toWindow, target, PartOf(picture.uv, drawn), Pack(color));
}

void BatchPainter::AddQuad(const AtlasImage& image, const Transform& toWindow, const Rect& rect, const Rect& uv,
                           std::array<uint8_t, 4> color) {
    // Blending is left out only for an opaque picture at full alpha without a material. Additive
    // colours are packed with an alpha of 0, so they always blend.
    _state.blend = !image.isOpaque || color.back() != 255 || _state.shading.material;
    const auto corner = [&](Vec2 at, Vec2 texel) { return DrawVertex{toWindow.Point(at), texel, color}; };
    _list.Add(_state, std::array{corner(rect.min, uv.min), corner({rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}),
                                 corner(rect.max, uv.max), corner({rect.min.x, rect.max.y}, {uv.min.x, uv.max.y})});
}

} // namespace wf
