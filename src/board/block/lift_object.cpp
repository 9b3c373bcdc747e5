#include "board/block/lift_object.h"

#include "board/block/fur_ball_object.h"
#include "board/block/lift.h"
#include "board/block/spawner_collider.h"
#include "board/board_art.h"
#include "core/utilities.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"

namespace wf {
namespace {

constexpr int kOrdersPerRow = 10;
constexpr int kFrontOrder = 5;
/// In a lift that faces up, the next cat waits so low that it would show beneath the basket.
constexpr float kUpwardMaskRise = 0.22f;
/// The badge sits on the basket's back corner, clear of both cats: beside it in a lift that faces up or down, whose
/// next cat peeps out over the back, and below it in one that faces aside, whose next cat sits higher.
constexpr float kUprightBadgeAside = 0.74f;
constexpr float kUprightBadgeBack = 0.5f;
constexpr float kSidewaysBadgeBack = 0.5f;
constexpr float kSidewaysBadgeBelow = 0.55f;

/// Away from the board.
Vec2 Outward(Direction direction) {
    return -Vec2(Utilities::GetIndex(direction));
}

Vec2 BadgePlace(Direction direction) {
    const Vec2 outward = Outward(direction);
    if (direction == Direction::Top || direction == Direction::Bottom)
        return {kUprightBadgeAside, outward.y * kUprightBadgeBack};
    return {outward.x * kSidewaysBadgeBack, -kSidewaysBadgeBelow};
}

} // namespace

float LiftObject::SeatHeight(Direction direction, bool isBack) {
    if (direction == Direction::Top || direction == Direction::Bottom)
        return isBack == (direction == Direction::Bottom) ? 0.16f : -0.16f;
    return isBack ? 0.3f : 0.1f;
}

int LiftObject::BaseOrder(const Lift& lift) {
    return lift.Index.y * kOrdersPerRow;
}

void LiftObject::Set(Lift* lift) {
    _lift = lift;
    Bind(lift);
    GetNode().Need<SpawnerCollider>("TargetCollider").Set(lift, lift->Direction);
    SetSprites();
    lift->OnCountChanged.Add(this, &LiftObject::SetFurBall);
    SetFurBall(lift->Count());
}

void LiftObject::SetSprites() {
    const Direction direction = _lift->Direction;
    const int order = BaseOrder(*_lift);

    auto& back = GetNode().Need<SpriteRenderer>("Back");
    back.SetSprite(SpriteNamed(BoardArt::LiftBack(direction)));
    back.SetFlipX(direction == Direction::Right);

    auto& front = GetNode().Need<SpriteRenderer>("Front");
    front.SetSprite(SpriteNamed(BoardArt::LiftFront(direction)));
    front.SetSortingOrder(order + kFrontOrder);

    GetNode().Need("FurBall").SetPosition(BadgePlace(direction));

    auto& mask = GetNode().Need<SpriteMask>("Mask");
    mask.GetNode().SetPosition({0, direction == Direction::Top ? kUpwardMaskRise : 0});
    mask.SetBackSortingOrder(order);
    mask.SetFrontSortingOrder(order + kOrdersPerRow - 1);
}

void LiftObject::SetFurBall(int count) {
    // Until the first cats come out, as in the level editor, the head of the queue is the one to come.
    const bool hasStarted = _lift->CurrentCat() || _lift->IsEmpty();
    GetNode().Need<FurBallObject>("FurBall").Set(hasStarted ? _lift->NextCat() : _lift->GetCatList().front(), count);
}

void LiftObject::OnRelease() {
    if (_lift)
        _lift->OnCountChanged.Remove(this);
}

} // namespace wf
