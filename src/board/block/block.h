// Blocks are the pieces that never move and take up one position: walls, lifts and towers.
#pragma once

#include "board/stage_model.h"
#include "core/stage/stage_data.h"

namespace wf {

class Block : public StageModel {
public:
    virtual void GenerateObject() = 0;
    virtual BlockData GetData() const = 0;
    /// Run by BlockManager::Remove.
    virtual void OnRemoved() {}

    wf::Board* const Board;
    /// Null for a generated wall, which stands beside the floor.
    wf::Cell* const Cell;
    const BlockType Type;
    const Vec2i Index;
    const Vec2 Position;
    Handle<wf::BlockObject> BlockObject;

protected:
    // Both register the block with the block manager.
    Block(wf::Board* board, Vec2i index, BlockType type);
    Block(wf::Cell* cell, BlockType type);

private:
    Block(wf::Board* board, wf::Cell* cell, Vec2i index, BlockType type);
};

} // namespace wf
