/*
 * Draws a sprite or a plain colour over its node's rectangle, whole or only a share of it.
 * Configure reads the sprite, mode and fill, and may size the node. Paint first fits the rectangle
 * to the sprite's proportions if asked, then picks a way of painting by fill direction and amount.
 * Partial shapes are worked out in fractions from 0 to 1.
 */
#include "engine/widgets/image.h"

#include "engine/scene/attributes.h"

namespace wf {
namespace {

/// Where a ray from the centre of the unit square leaves it.
Vec2 OnSquare(float degrees) {
    // Dividing by the larger component puts one coordinate on an edge: 90 degrees gives (0.5, 1),
    // 45 gives the corner (1, 1).
    const Vec2 direction = DirectionAt(degrees);
    return 0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

} // namespace

void Image::Configure(const Attributes& attributes) {
    Graphic::Configure(attributes);
    attributes.Read("sprite", _sprite);
    attributes.Read("mode", mode);
    attributes.Read("keepAspect", keepAspect);
    attributes.Read("spriteScale", spriteScale);
    attributes.Read("fill", fillDirection);
    attributes.Read("fillStart", fillStart);
    SetFill(attributes.Get("amount", 1.0f));
    // Equal anchors mean that the parent does not stretch the node, so its size is free to follow
    // the sprite.
    if (!attributes.Has("size") && GetNode().AnchorMin() == GetNode().AnchorMax())
        SetNativeSize();
}

void Image::SetNativeSize() {
    if (_sprite)
        GetNode().SetSize(_sprite->size);
}

Tween Image::TweenFill(float to, float seconds) {
    return Tween::To(
        this, [this] { return _fill; }, [this](float amount) { SetFill(amount); }, to, seconds);
}

void Image::Paint(Painter& painter) const {
    const Rect rect = PictureRect();
    if (rect.IsEmpty())
        return;
    if (fillDirection == FillDirection::None || _fill == 1)
        PaintWhole(painter, rect);
    else if (fillDirection == FillDirection::Clockwise || fillDirection == FillDirection::Anticlockwise)
        PaintRoundFill(painter, rect);
    else if (_fill > 0)
        PaintStraightFill(painter, rect);
}

bool Image::IsSliced() const {
    if (!_sprite || mode != ImageMode::Auto)
        return _sprite && mode == ImageMode::Sliced;
    const Insets& border = _sprite->border;
    return !keepAspect && border.left + border.top + border.right + border.bottom > 0;
}

Rect Image::PictureRect() const {
    const Rect rect = GetNode().LocalRect();
    if (!keepAspect || !_sprite)
        return rect;
    // The smaller ratio fits both sides: a 100 by 50 sprite in 300 by 100 has ratios 3 and 2, and
    // becomes 200 by 100.
    const Vec2 ratios = rect.Size() / _sprite->size;
    return Rect::Around(rect.Center(), _sprite->size * std::min(ratios.x, ratios.y));
}

void Image::PaintWhole(Painter& painter, const Rect& rect) const {
    if (IsSliced())
        painter.DrawSliced(*_sprite, rect, Color::White(), spriteScale);
    else if (_sprite && mode == ImageMode::Tiled)
        painter.DrawTiled(*_sprite, rect, Color::White(), spriteScale);
    else
        painter.Draw(_sprite, rect);
}

void Image::PaintStraightFill(Painter& painter, const Rect& rect) const {
    const int axis = fillDirection == FillDirection::Up || fillDirection == FillDirection::Down ? 1 : 0;
    Rect part{Vec2(0), Vec2(1)};
    // At 0.3, Right keeps x from 0 to 0.3 and Left keeps 0.7 to 1.
    if (fillDirection == FillDirection::Right || fillDirection == FillDirection::Up)
        part.max[axis] = _fill;
    else
        part.min[axis] = 1 - _fill;

    if (!IsSliced())
        return PaintPart(painter, rect, {part.min, part.At({1, 0}), part.max, part.At({0, 1})});

    // A bar keeps both its rounded ends. Too short for them, it gets thinner as well, and so stays inside its track.
    const Insets& border = _sprite->border;
    const float ends = (axis == 0 ? border.left + border.right : border.top + border.bottom) * spriteScale;
    Vec2 size = rect.Size() * part.Size();
    // With ends of 40 and a length of 10, shrink is 0.25 and the square root halves the thickness.
    const float shrink = size[axis] < ends ? size[axis] / ends : 1;
    size[1 - axis] *= std::sqrt(shrink);
    painter.DrawSliced(*_sprite, Rect::Around(rect.At(part.Center()), size), Color::White(), spriteScale);
}

/// A fan of triangles from the centre, with a spoke at each corner that it passes.
void Image::PaintRoundFill(Painter& painter, const Rect& rect) const {
    const float sweep = 360 * _fill;
    // Angles grow anticlockwise, so a clockwise sweep runs up to fillStart: a quarter from 90
    // covers 0 to 90.
    const float first = fillDirection == FillDirection::Clockwise ? fillStart - sweep : fillStart;
    // The first corner at or after the start: from 0 that is 45, which splits a quarter into 0 to
    // 45 and 45 to 90.
    float corner = 45 + 90 * std::ceil((first - 45) / 90);
    for (float from = first; from < first + sweep; corner += 90) {
        const float to = std::min(corner, first + sweep);
        PaintPart(painter, rect, {Vec2(0.5f), OnSquare(from), OnSquare(to)});
        from = to;
    }
}

void Image::PaintPart(Painter& painter, const Rect& rect, std::initializer_list<Vec2> corners) const {
    std::vector<PaintVertex> vertices;
    for (const Vec2 corner : corners)
        vertices.push_back({rect.At(corner), corner, Color::White()});
    painter.DrawPolygon(_sprite, vertices);
}

void AddBackdrop(Node& node, const Attributes& attributes) {
    // A graphic already there catches the pointer unless hit says otherwise, even a label, which
    // by default does not.
    if (Graphic* graphic = node.Get<Graphic>())
        graphic->SetCatchesPointer(attributes.Get("hit", true));
    else
        node.Add<Image>().SetColor(attributes.Has("sprite") ? Color::White() : Color::Clear());
}

} // namespace wf
