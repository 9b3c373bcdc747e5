// Lists the stage's walls, lifts and towers in the order in which they were made.
#pragma once

#include "board/block/block.h"
#include "core/manager.h"

#include <functional>

namespace wf {

class BlockManager final : public ContentManager {
public:
    int Count() const { return static_cast<int>(_blocks.size()); }
    /// The first block at that position, or null.
    Block* operator[](Vec2i index) const;
    bool IsExist(Vec2i index) const { return (*this)[index] != nullptr; }

    template <class T = Block>
    std::vector<T*> GetBlocks(const std::function<bool(const T&)>& predicate = nullptr) const {
        std::vector<T*> blocks;
        for (Block* block : _blocks) {
            if (auto* found = dynamic_cast<T*>(block); found && (!predicate || predicate(*found)))
                blocks.push_back(found);
        }
        return blocks;
    }

    void Add(Block* block) { _blocks.push_back(block); }
    /// The cell's link to the block is left to the caller.
    void Remove(Block* block, bool removeObject);
    /// Every lift, then every tower, brings out its first cat.
    void OnReadyBoard() const;
    void Clear() override;

private:
    std::vector<Block*> _blocks;
};

} // namespace wf
