/*
 * Keeps the stage's blocks as plain pointers, and drops them from the list without deleting them.
 */
#include "board/block/block_manager.h"

#include "board/block/block_object.h"
#include "board/block/lift.h"
#include "board/block/tower.h"

namespace wf {

Block* BlockManager::operator[](Vec2i index) const {
    const auto found = std::ranges::find(_blocks, index, &Block::Index);
    return found == _blocks.end() ? nullptr : *found;
}

void BlockManager::Remove(Block* block, bool removeObject) {
    // Runs while the block is still listed.
    block->OnRemoved();
    std::erase(_blocks, block);
    if (removeObject)
        Main::Object().Destroy(block->BlockObject);
}

void BlockManager::OnReadyBoard() const {
    // GetBlocks returns a separate list, so changes to _blocks during spawning cannot upset the
    // loop.
    for (Lift* lift : GetBlocks<Lift>())
        lift->SpawnCat();
    for (Tower* tower : GetBlocks<Tower>())
        tower->SpawnCat();
}

void BlockManager::Clear() {
    _blocks.clear();
}

} // namespace wf
