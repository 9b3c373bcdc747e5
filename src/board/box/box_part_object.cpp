/*
 * Gives one cell of a box its presence on the board: hung under the box's own view, it masks
 * sinking cats, carries two colliders that switch together, and can show a mark.
 */
#include "board/box/box_part_object.h"

#include "board/box/box.h"
#include "board/box/box_object.h"
#include "board/box/box_part.h"
#include "board/cell/cell.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"

namespace wf {

void BoxPartObject::FindChildren() {
    _collider = &GetNode().Need<wf::Collider>("Collider");
    _touchCollider = GetNode().Get<wf::Collider>();
    _itemView = &GetNode().Need<SpriteRenderer>("itemView");
    _mask = &GetNode().Need<SpriteMask>();
}

void BoxPartObject::Set(wf::BoxPart* part) {
    _part = part;
    // The box's view must exist by now, and the part must still hold a cell.
    PlaceAt(part->Box->Object->BoxPartParent(), part->Cell->Position);
    HideItemView();
    SetMask();
    _collider->ClearIgnored();
    SetCollider(true);
}

// A cat that sinks into the box takes the box's index as its order, so that only this box's masks hide it.
void BoxPartObject::SetMask() {
    _mask->GetNode().SetActive(_part->IsBottomPart);
    // For a box of index 3 the front is 3 and the back 2, so cats of order 2 or 4 are left alone.
    _mask->SetFrontSortingOrder(_part->Box->Index);
    _mask->SetBackSortingOrder(_part->Box->Index - 1);
}

void BoxPartObject::SetCollider(bool active) {
    _collider->SetEnabled(active);
    _touchCollider->SetEnabled(active);
}

void BoxPartObject::SetItemView(std::string_view spriteKey) {
    _itemView->GetNode().SetActive(true);
    // Without such a sprite the view still comes on, with the picture that it had before.
    if (const Sprite* sprite = OptionalSprite(spriteKey))
        _itemView->SetSprite(sprite);
}

void BoxPartObject::HideItemView() {
    _itemView->GetNode().SetActive(false);
}

} // namespace wf
