// The countryside that drifts past the lobby's window.
#pragma once

#include "engine/scene/component.h"

namespace wf {

/// On a node that holds a strip of scenery and, right beside it, a copy. It moves left by the strip's width, over and
/// over.
class OutSideScroll final : public Component {
private:
    void OnStart() override;
};

} // namespace wf
