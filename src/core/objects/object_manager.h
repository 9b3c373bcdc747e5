// Makes the board's entities from their templates, through the pools, and takes them all back when the stage ends.
#pragma once

#include "core/manager.h"
#include "core/objects/entity.h"

namespace wf {

class ObjectManager : public ContentManager {
public:
    /// From the template of that name, by default T's own. The caller initialises it. A missing template, or one that
    /// has no T, is logged and gives null.
    template <std::derived_from<Entity> T>
    T* Instantiate(std::string_view templateName = {}, Node* parent = nullptr) {
        const auto find = [](const Node& node) -> Entity* { return node.Get<T>(); };
        return static_cast<T*>(Instantiate(templateName.empty() ? TypeName<T>() : templateName, parent, find));
    }
    /// Releases the entity and returns its node to the pool. An inactive one is only forgotten; null is fine.
    void Destroy(Entity* entity);
    void DestroyAll();
    void Clear() override { DestroyAll(); }

    /// A one-shot effect at a place in the world. It is not pooled: its template has it destroy itself.
    Node* InstantiateParticle(std::string_view templateName, Vec2 position);

private:
    Entity* Instantiate(std::string_view templateName, Node* parent, Entity* (*find)(const Node&));

    std::vector<Handle<Entity>> _entities;
};

} // namespace wf
