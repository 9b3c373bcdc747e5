/*
 * Links view and block both ways and places the view under its cell, or on the board for a block
 * without one.
 */
#include "board/block/block_object.h"

#include "board/block/block.h"
#include "board/cell/cell.h"
#include "board/cell/cell_object.h"

namespace wf {

void BlockObject::Bind(wf::Block* block) {
    _block = block;
    block->BlockObject = this;
    if (block->Cell)
        PlaceUnder(block->Cell->Object->GetNode());
    else
        PlaceOnBoard(block->Position);
    Show(true);
}

void BlockObject::Show(bool show) {
    if (Node* view = GetNode().FindDirect("View"))
        view->SetActive(show);
}

} // namespace wf
