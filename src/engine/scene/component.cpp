/*
 * Decides when a component runs and tells it so. Whatever changes one of the conditions calls
 * Refresh, which compares them with the current state and calls OnEnable or OnDisable only on a
 * change.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace wf {

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    Refresh();
}

void Component::OnFixedUpdate() {
    World::Unhook(*this, World::Hook::FixedUpdate);
}

// An override must not call this base version, or it would unhook itself.
void Component::OnUpdate() {
    World::Unhook(*this, World::Hook::Update);
}

void Component::OnLateUpdate() {
    World::Unhook(*this, World::Hook::LateUpdate);
}

void Component::Create() {
    if (!std::exchange(_isCreated, true))
        OnCreate();
}

void Component::Refresh() {
    const bool shouldRun = _isCreated && _isEnabled && _node->IsActiveInHierarchy();
    if (shouldRun == _isRunning)
        return;
    // Set before the hooks, so that a SetEnabled call from inside one compares against the new
    // state.
    _isRunning = shouldRun;
    _node->NoteRearranged();
    if (shouldRun) {
        World::AddRunning(*this);
        OnEnable();
    } else {
        World::RemoveRunning(*this);
        OnDisable();
    }
}

} // namespace wf
