// Pools of idle nodes, one for each template. They recycle within one stage or scene: Main::Clear empties them all.
#pragma once

#include "core/manager.h"
#include "engine/base/string_map.h"
#include "engine/scene/node.h"

namespace wf {

class PoolManager : public CoreManager {
public:
    /// An active node from the pool registered under that name, or else of the template of that name; without a parent,
    /// in the active scene. A missing template is logged and gives null.
    Node* Pop(std::string_view name, Node* parent = nullptr);
    /// Gives a node back to the pool that its IPoolable names. False, and nothing done, when there is no such pool.
    bool Push(Node& node);
    /// Push, or destroy the node where no pool takes it.
    void PushOrDestroy(Node& node);
    /// A pool of clones of `original`, unless the key is taken. They come back only if the key is the original's name.
    void RegisterPool(std::string_view key, Node& original);
    void Clear() override;

private:
    /// The idle nodes are the children of the pool's root, the latest last.
    struct Pool {
        Handle<Node> original;
        Handle<Node> root;
    };

    Pool& CreatePool(std::string_view key);
    static Node* TakeIdle(const Pool& pool, Node* parent);
    static Node* Create(std::string_view name, const Pool& pool, Node* parent);

    StringMap<Pool> _pools;
    Handle<Node> _root;
};

} // namespace wf
