/*
 * Sets a block's fixed data; both protected constructors end in the private one, which registers
 * it once.
 */
#include "board/block/block.h"

#include "board/block/block_manager.h"
#include "board/cell/cell.h"
#include "core/main.h"

namespace wf {

Block::Block(wf::Board* board, wf::Cell* cell, Vec2i index, BlockType type)
    : Board(board), Cell(cell), Type(type), Index(index), Position(index) {
    // The derived part is not built yet, so Add must only store the pointer.
    Main::Block().Add(this);
}

Block::Block(wf::Board* board, Vec2i index, BlockType type) : Block(board, nullptr, index, type) {}

Block::Block(wf::Cell* cell, BlockType type) : Block(cell->Board, cell, cell->Index, type) {
    cell->Block = this;
}

} // namespace wf
