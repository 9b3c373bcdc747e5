// The base of every pooled thing on the board. Main::Object() makes entities and takes them back.
#pragma once

#include "engine/scene/node.h"

namespace wf {

/// A component whose node can go back to a pool.
class IPoolable {
public:
    /// The name of the template, and so of the pool.
    std::string PoolKey;

    /// Called just before the node goes back.
    virtual void OnRelease() {}

protected:
    ~IPoolable() = default;
};

class Entity : public Component, public IPoolable {
public:
    /// True on the first call only, however often the entity is reused. An override calls this first.
    virtual bool Initialize() { return !std::exchange(_initialized, true); }

private:
    bool _initialized = false;
};

} // namespace wf
