// One position of the frame around the floor.
#pragma once

#include "board/block/block.h"

namespace wf {

class Wall final : public Block {
public:
    Wall(wf::Board* board, Vec2i index) : Block(board, index, BlockType::Wall) {}
    /// Only the level editor puts a wall on a cell.
    explicit Wall(wf::Cell* cell) : Block(cell, BlockType::Wall) {}

    void GenerateObject() override;
    BlockData GetData() const override { return {.Type = BlockType::Wall}; }
};

} // namespace wf
