// A component gives a node a look or a behaviour. It lives and dies with its node.
#pragma once

#include "engine/base/handle.h"

#include <array>
#include <cstdint>

namespace wf {

class Attributes;
class Node;

class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;

    Node& GetNode() const { return *_node; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Enabled, on a node that is active in the hierarchy: between OnEnable and OnDisable.
    bool IsRunning() const { return _isRunning; }

protected:
    /// Reads the template's attributes. The node has its parent and its pose by now, but no children yet.
    /// Components that this adds to the node are configured from the same attributes.
    virtual void Configure(const Attributes&) {}
    /// Once, when the whole template has been built, active or not.
    virtual void OnCreate() {}
    /// Inside the call that makes it run; children's before their parent's.
    virtual void OnEnable() {}
    /// Once, before its first update.
    virtual void OnStart() {}
    // Each frame, for a class that overrides them. Left alone, they take the component off the world's list of
    // those it calls, so that the frame goes only through the few that do something.
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    /// After the frame's routines and tweens.
    virtual void OnLateUpdate();
    virtual void OnDisable() {}
    /// At the end of the frame in which its node was destroyed, after OnDisable.
    virtual void OnDestroy() {}
    /// Its node, or one above it, was given another parent.
    virtual void OnReparent() {}

private:
    friend class Node;
    friend class Templates;
    friend class World;

    void Create();
    /// Delivers OnEnable or OnDisable, if one is due.
    void Refresh();

    // Drawing asks every component each frame whether it runs: next to the class, that is one cache line.
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _hasStarted = false;
    /// A bit for each hook that its class leaves alone.
    uint8_t _idleHooks = 0;
    Node* _node = nullptr;
    int _runningIndex = -1;
    /// Where it is in the world's list of each update hook, or -1.
    std::array<int, 3> _hookedIndex{-1, -1, -1};
};

} // namespace wf
