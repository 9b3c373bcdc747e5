/*
 * Blocks a colour path physically, letting a piece through by ignoring collisions pair by pair, so
 * that one box may pass while others are still stopped.
 */
#include "board/cell/color_path_collider.h"

#include "board/box/gimmick_info.h"
#include "board/input/box_handler.h"
#include "engine/physics/collider.h"

namespace wf {

void ColorPathCollider::FindChildren() {
    _collider = &GetNode().Need<Collider>();
}

void ColorPathCollider::Set(Node& cellNode) {
    PlaceUnder(cellNode);
    _collider->ClearIgnored();
    _collider->SetEnabled(!IsEditing());
}

void ColorPathCollider::SetActiveCollision(const IBoxHandler& handler, bool active) const {
    std::vector<Collider*> colliders = handler.GetColliders();
    // Gimmicks may have colliders of their own; left out, they would catch on the barrier while
    // the box's body passed.
    if (const IGimmickInfo* info = handler.GimmickInfo()) {
        for (const IBoxGimmick* gimmick : info->Gimmicks())
            std::ranges::copy(gimmick->GetColliders(), std::back_inserter(colliders));
    }
    for (Collider* collider : colliders)
        _collider->IgnoreCollision(*collider, !active);
}

} // namespace wf
