// The base of the controllers of the game, lobby and editor scenes. A controller sits in its scene's template and
// initialises once, when that scene has become the active one.
#pragma once

#include "engine/routine/task.h"
#include "engine/scene/node.h"

namespace wf {

class SceneBase : public Component {
public:
    /// True on the first call only. An override calls this first, and sets its scene up only when it answers true.
    virtual bool Initialize();
    /// The top node of its scene, which has the scene's name.
    Node& SceneNode() const;

protected:
    void OnStart() override { WaitActiveThenInitialize(); }

private:
    Task<> WaitActiveThenInitialize();

    bool _initialized = false;
};

} // namespace wf
