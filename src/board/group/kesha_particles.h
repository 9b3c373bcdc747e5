// The pieces of a broken clasp: every sprite below this node tumbles down and fades, and then the node is gone.
#pragma once

#include "engine/routine/task.h"
#include "engine/scene/component.h"

namespace wf {

class KeshaParticles final : public Component {
private:
    void OnStart() override { Play(); }
    Task<> Play();
};

} // namespace wf
