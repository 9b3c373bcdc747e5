/*
 * Instantiate takes a node from the pool and records a handle to its entity; Destroy drops that
 * handle, lets the entity clean up and gives the node back. An entity that dies by other means
 * leaves an empty handle, which the next Destroy of a living one sweeps out.
 */
#include "core/objects/object_manager.h"

#include "core/main.h"
#include "core/objects/pool_manager.h"
#include "engine/base/log.h"
#include "engine/scene/templates.h"

namespace wf {

Entity* ObjectManager::Instantiate(std::string_view templateName, Node* parent, Entity* (*find)(const Node&)) {
    Node* node = Main::Pool().Pop(templateName, parent);
    if (!node)
        return nullptr;
    Entity* entity = find(*node);
    if (!entity) {
        Log::Missing("entity component of the template", templateName);
        node->Destroy();
        return nullptr;
    }
    return _entities.emplace_back(entity);
}

void ObjectManager::Destroy(Entity* entity) {
    if (!entity || !entity->IsAlive())
        return;
    std::erase_if(_entities, [&](const Handle<Entity>& each) { return !each || each == entity; });
    if (!entity->GetNode().IsActive())
        return;
    entity->OnRelease();
    Main::Pool().PushOrDestroy(entity->GetNode());
}

void ObjectManager::DestroyAll() {
    // The list is emptied first, since Destroy erases from _entities and would upset a loop over
    // it.
    for (const Handle<Entity>& entity : std::exchange(_entities, {})) {
        // One that is merely hidden would otherwise stay in the scene, stage after stage.
        if (entity && !entity->GetNode().IsActive())
            entity->GetNode().Destroy();
        Destroy(entity);
    }
}

Node* ObjectManager::InstantiateParticle(std::string_view templateName, Vec2 position) {
    return Templates::Instantiate(templateName, nullptr, [&](Node& node) { node.SetWorldPosition(position); });
}

} // namespace wf
