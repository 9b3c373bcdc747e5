/*
 * Makes a whole group behave as one draggable piece by passing each step of the drag on to its
 * member boxes. The group catches up on its cells through BoxGroup::CatchUp(), and the members'
 * views sit under this node.
 */
#include "board/group/box_group_object.h"

#include "board/box/box.h"
#include "board/box/box_object.h"
#include "board/group/box_group.h"
#include "board/nanno_katachi.h"

namespace wf {

void BoxGroupObject::Set(BoxGroup* group) {
    _group = group;
    PlaceOnBoard(Vec2(0));
    for (const Box* box : group->Boxes())
        box->Object->PlaceUnder(GetNode());
    SnapToCells();
}

bool BoxGroupObject::IsActive() const {
    // One member that is not active is enough to keep the whole group from being picked.
    return std::ranges::all_of(_group->Boxes(), &Box::IsActive);
}

const IGimmickInfo* BoxGroupObject::GimmickInfo() const {
    return _group;
}

std::vector<Collider*> BoxGroupObject::GetColliders() const {
    std::vector<Collider*> colliders;
    for (const Box* box : _group->Boxes())
        std::ranges::copy(box->Object->GetColliders(), std::back_inserter(colliders));
    return colliders;
}

void BoxGroupObject::SnapToCells() {
    _group->CatchUp();
    // The node moves before the members snap, because moving it can carry their views along;
    // snapping first would leave them shifted.
    GetNode().SetWorldPosition(NannoKatachi::GetCenter(_group->GetIndexes()));
    for (const Box* box : _group->Boxes())
        box->Object->SnapToCells();
}

void BoxGroupObject::UpdateTargetCells() {
    // A copy, because a member that fills up ends the group.
    const std::vector<Box*> boxes = _group->Boxes();
    // Each pass covers the whole group before the next begins, so no entry check runs until every
    // member has aimed.
    std::ranges::for_each(boxes, &Box::UpdateTargetCells);
    std::ranges::for_each(boxes, &Box::CheckCarrierCatEntry);
    std::ranges::for_each(boxes, &Box::CheckCatOnTargetCells);
}

void BoxGroupObject::UpdateCurrentCells() {
    _group->CatchUp();
}

void BoxGroupObject::OnSelect() {
    for (const Box* box : _group->Boxes())
        box->Object->OnSelect();
}

void BoxGroupObject::OnDeselect() {
    for (const Box* box : _group->Boxes())
        box->Object->OnDeselect();
}

} // namespace wf
