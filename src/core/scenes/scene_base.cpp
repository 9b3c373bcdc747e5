/*
 * Holds a controller back until its own scene is the active one, then registers it as the current
 * controller, once.
 */
#include "core/scenes/scene_base.h"

#include "core/data/data_manager.h"
#include "core/main.h"
#include "core/scenes/scene_manager_ex.h"
#include "engine/scene/world.h"

namespace wf {

bool SceneBase::Initialize() {
    if (std::exchange(_initialized, true))
        return false;
    Main::Scene().Current = this;
    Main::Data().PrefsSync();
    return true;
}

Node& SceneBase::SceneNode() const {
    Node* node = &GetNode();
    // The node must sit somewhere below World::Root(), since the climb has no other end.
    while (node->Parent() != &World::Root())
        node = node->Parent();
    return *node;
}

Task<> SceneBase::WaitActiveThenInitialize() {
    co_await Until([&] { return &SceneNode() == &World::ActiveScene(); });
    Initialize();
}

} // namespace wf
