/*
 * Ties a part to the cell under its view. As the view moves, the part passes its claim from cell
 * to cell, and its box is offered the cat of the claimed cell.
 */
#include "board/box/box_part.h"

#include "board/board.h"
#include "board/box/box.h"
#include "board/box/box_part_object.h"
#include "board/cell/cell.h"

namespace wf {

BoxPart::BoxPart(wf::Box* box, wf::Cell* cell, bool isBottomPart)
    : Box(box), HomeIndex(cell->Index), IsBottomPart(isBottomPart), Cell(cell) {}

void BoxPart::GenerateObject() {
    Object = Main::Object().Instantiate<BoxPartObject>();
    Object->Set(this);
}

Collider* BoxPart::Collider() const {
    return Object ? Object->Collider() : nullptr;
}

bool BoxPart::IsBarred(Direction side) const {
    const IBoxGimmick* gate = Box->TryGet(BoxGimmickType::CatGate);
    return gate && gate->IsBlocked(*this, side);
}

void BoxPart::SetTargetCell(wf::Cell* cell) {
    if (cell == _targetCell)
        return;
    // When a box slides right, its rear part may claim this cell before the front part gives it
    // up; clearing it regardless would wipe out the rear part's claim.
    if (_targetCell && _targetCell->TargetedBoxPart() == this)
        _targetCell->SetTargetedBoxPart(nullptr);
    _targetCell = cell;
    if (cell)
        cell->SetTargetedBoxPart(this);
}

void BoxPart::UpdateTargetCell() {
    SetTargetCell(Box->Board->GetCellAtPosition(Object->GetNode().WorldPosition()));
}

void BoxPart::CheckCatOnTargetCell() {
    if (_targetCell)
        Box->OfferCat(_targetCell->Cat, this, false);
}

} // namespace wf
