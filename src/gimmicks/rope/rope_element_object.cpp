/*
 * Draws one piece of a strand with a single sprite. Set places the node and picks sprite, sorting
 * order and transform by the element's type. A line is sized and mirrored by Stretch alone, both
 * when it is laid and in each step of the animation that LineDestroy plays.
 */
#include "gimmicks/rope/rope_element_object.h"

#include "board/board_art.h"
#include "engine/render/sprite_renderer.h"

namespace wf {
namespace {

using enum RopeElement::ElementType;

// Lines sort between the pegs and the knots and bends.
constexpr int kPegOrder = 100;
constexpr int kLineOrder = 101;
constexpr int kKnotOrder = 102;
/// The width of the sprites of a line, in cells.
constexpr float kThickness = 0.2f;

} // namespace

void RopeElementObject::FindChildren() {
    _spriteRenderer = &GetNode().Need<SpriteRenderer>("RopeElement");
}

void RopeElementObject::Set(Node& parent, const RopeElement& element, ColorType color) {
    _element = element;
    PlaceAt(parent, element.Position);
    // SetPeg and Stretch can leave the sprite mirrored, and a knot or bend sets no scale of its
    // own.
    _spriteRenderer->GetNode().SetScale(1);
    _spriteRenderer->SetDrawMode(element.Type == RopeLine ? DrawMode::Tiled : DrawMode::Simple);
    switch (element.Type) {
    case RopeLine:
        return SetLine(color);
    case CornerRotateCurver:
        return SetPeg();
    case CornerRotate:
        GetNode().SetRotation(element.Angle);
        return SetLook(BoardArt::RopeTurn(color), kKnotOrder);
    default:
        return SetLook(BoardArt::RopeKnot(color), kKnotOrder);
    }
}

void RopeElementObject::SetLook(std::string_view sprite, int order) const {
    _spriteRenderer->SetSprite(SpriteNamed(sprite));
    _spriteRenderer->SetSortingOrder(order);
}

void RopeElementObject::SetPeg() {
    const int angle = RoundToInt(_element.Angle);
    SetLook(angle == 0 || angle == 90 ? BoardArt::kRopePegUp : BoardArt::kRopePegDown, kPegOrder);
    // Two sprites serve four bends: 0 is up, 90 is up mirrored, -90 is down, 180 is down mirrored.
    _spriteRenderer->GetNode().SetScale({angle == 90 || angle == 180 ? -1 : 1, 1});
}

void RopeElementObject::SetLine(ColorType color) {
    SetLook(BoardArt::RopeLine(color, IsHorizontal()), kLineOrder);
    // The pivot lies at the line's start, so a change of size moves only the far end.
    _spriteRenderer->GetNode().SetPivot(IsHorizontal() ? Vec2(0, 0.5f) : Vec2(0.5f, 0));
    // Where the lanes of two turns disagree, a line runs a little aslant.
    const Vec2 axis = IsHorizontal() ? Vec2(1, 0) : Vec2(0, 1);
    // The rotation holds just the slant, since Stretch mirrors a backward line. A span of (-2,
    // 0.3) is measured as (2, -0.3), a small tilt instead of nearly a half turn.
    const Vec2 forwards = glm::dot(_element.Span, axis) < 0 ? -_element.Span : _element.Span;
    GetNode().SetRotation(AngleOf(forwards) - AngleOf(axis));
    Stretch(1);
}

void RopeElementObject::Stretch(float share) const {
    const int axis = IsHorizontal() ? 0 : 1;
    Vec2 size(kThickness);
    Vec2 mirror(1);
    size[axis] = glm::length(_element.Span) * std::abs(share);
    mirror[axis] = _element.Span[axis] * share < 0 ? -1 : 1;
    _spriteRenderer->GetNode().SetSize(size);
    _spriteRenderer->GetNode().SetScale(mirror);
}

void RopeElementObject::LineDestroy() {
    constexpr float kRecoil = 0.2f;
    if (_element.Type != RopeLine)
        return;
    const auto whip = [this](float from, float to, float seconds) {
        return Tween::Value(this, from, to, seconds, [this](float share) { Stretch(share); });
    };
    // The three steps add up to kCutSeconds (0.25 + 0.2 + 0.15 = 0.6), after which
    // RopeObject::Snap destroys the pieces.
    Tween::Sequence(this)
        .Append(whip(1, -kRecoil, 0.25f))
        .Append(whip(-kRecoil, kRecoil, 0.2f).SetEase(Ease::InOutQuad))
        .Append(whip(kRecoil, 0, 0.15f));
}

} // namespace wf
