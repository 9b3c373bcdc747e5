#include "gimmicks/box_gimmicks/fittings/box_cat_gate_part_object.h"

#include "board/board_art.h"
#include "board/box/box_part.h"
#include "board/cell/cell.h"
#include "core/utilities.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace wf {
namespace {

struct Bar {
    /// From the centre of the cell. The box is seen from the front, so its rim is drawn above its footprint.
    Vec2 position;
    Vec2 colliderOffset;
    Vec2 colliderSize;
    std::string_view sprite;
};

/// A bar ends where the part's corners are cut off, or it would catch on the corners of a gap.
constexpr float kLength = 0.56f;
/// By Direction.
constexpr Bar kBars[] = {
    {{0, 0.55f}, {0, -0.15f}, {kLength, 0.1f}, BoardArt::kCatGateAcross},
    {{0.425f, 0.105f}, {0, -0.1f}, {0.1f, kLength}, BoardArt::kCatGateAlong},
    {{0, -0.325f}, {0, -0.1f}, {kLength, 0.1f}, BoardArt::kCatGateAcross},
    {{-0.425f, 0.105f}, {0, -0.1f}, {0.1f, kLength}, BoardArt::kCatGateAlong},
};

/// Bodies at rest against one another are this far apart, and have not parted yet.
constexpr float kTouchingGap = 0.05f;

bool AreClear(const Collider& a, const Collider& b) {
    const Rect reach = Rect::Around(a.Bounds().Center(), a.Bounds().Size() + 2 * kTouchingGap);
    return reach.Intersection(b.Bounds()).IsEmpty();
}

} // namespace

void BoxCatGatePartObject::FindChildren() {
    _spriter = &GetNode().Need<SpriteRenderer>();
    _collider = &GetNode().Need<Collider>();
    _collider->OnContactBegin.Add(this, &BoxCatGatePartObject::OnContactBegin);
}

void BoxCatGatePartObject::Set(Node& parent, const BoxPart& part, Direction side) {
    const Bar& bar = kBars[static_cast<int>(side)];
    PlaceAt(parent, part.Cell->Position + bar.position);
    _spriter->SetSprite(SpriteNamed(bar.sprite));
    _collider->SetShape(bar.colliderSize, bar.colliderOffset);
    _collider->ClearIgnored();
    _passing.clear();
    _outwards = Utilities::GetIndex(side);
}

void BoxCatGatePartObject::Show(bool show) {
    _spriter->SetEnabled(show);
}

void BoxCatGatePartObject::OnContactBegin(const Contact& contact) {
    const Vec2 offset = contact.other.GetNode().WorldPosition() - GetNode().WorldPosition();
    if (glm::dot(offset, _outwards) >= 0)
        return;
    _collider->IgnoreCollision(contact.other, true);
    _passing.emplace_back(&contact.other);
}

void BoxCatGatePartObject::OnFixedUpdate() {
    std::erase_if(_passing, [this](Collider* cat) {
        const bool hasPassed = !cat || AreClear(*_collider, *cat);
        if (cat && hasPassed)
            _collider->IgnoreCollision(*cat, false);
        return hasPassed;
    });
}

} // namespace wf
