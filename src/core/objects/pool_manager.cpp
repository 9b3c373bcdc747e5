/*
 * Recycles nodes by moving them in the scene tree: Push parks a node under its pool's root, and
 * Pop moves one out again or builds a new one when none is idle. The key written into a node when
 * it is built is what leads it back to its pool.
 */
#include "core/objects/pool_manager.h"

#include "core/objects/entity.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"

namespace wf {
namespace {

void SetPoolKey(Node& node) {
    for (const auto& component : node.Components()) {
        if (auto* poolable = dynamic_cast<IPoolable*>(component.get()))
            poolable->PoolKey = node.Name();
    }
}

} // namespace

Node* PoolManager::Pop(std::string_view name, Node* parent) {
    const auto found = _pools.find(name);
    // A copy of the two handles, so creating a node does not depend on the map staying as it is.
    // The pool is made even if the template then proves missing.
    const Pool pool = found != _pools.end() ? found->second : CreatePool(name);
    Node* node = TakeIdle(pool, parent);
    if (!node)
        node = Create(name, pool, parent);
    if (node)
        node->SetActive(true);
    return node;
}

bool PoolManager::Push(Node& node) {
    const IPoolable* poolable = node.Get<IPoolable>();
    const auto found = poolable ? _pools.find(poolable->PoolKey) : _pools.end();
    if (found == _pools.end() || node.IsDoomed())
        return false;
    Node* root = found->second.root;
    node.Retire();
    node.SetParent(root);
    return true;
}

void PoolManager::PushOrDestroy(Node& node) {
    if (Push(node))
        return;
    // The node outlives this call to Destroy, so it is switched off to be gone from view at once.
    node.Destroy();
    node.SetActive(false);
}

void PoolManager::RegisterPool(std::string_view key, Node& original) {
    // A pool that an earlier Pop made under this key counts as taken too, so register before the
    // first Pop or the original is not used.
    if (!_pools.contains(key))
        CreatePool(key).original = &original;
}

void PoolManager::Clear() {
    _pools.clear();
    // The pools' roots and their idle nodes go with the common root. Nodes still in use stay, but
    // find no pool to return to until one is made again under their key.
    if (Node* root = std::exchange(_root, nullptr))
        root->Destroy();
}

PoolManager::Pool& PoolManager::CreatePool(std::string_view key) {
    if (!_root)
        _root = &Node::Create("[Pool_Root]", &World::Persistent());
    // This overwrites a pool of the same key, so callers check for one first.
    return _pools[std::string(key)] = {nullptr, &Node::Create(fmt::format("[Pool_Root] {}", key), _root)};
}

Node* PoolManager::TakeIdle(const Pool& pool, Node* parent) {
    const auto& children = pool.root->Children();
    for (auto idle = children.rbegin(); idle != children.rend(); ++idle) {
        if (!(*idle)->IsDoomed()) {
            (*idle)->SetParent(parent);
            return *idle;
        }
    }
    return nullptr;
}

Node* PoolManager::Create(std::string_view name, const Pool& pool, Node* parent) {
    if (!pool.original)
        return Templates::Instantiate(name, parent, SetPoolKey);
    Node& clone = pool.original->Clone(parent);
    SetPoolKey(clone);
    return &clone;
}

} // namespace wf
