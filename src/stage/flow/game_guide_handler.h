// Shows whatever a stage has to teach as soon as its board is ready: a new booster, a new gimmick, or how to play.
#pragma once

#include "engine/scene/component.h"

namespace wf {

class GameGuideHandler final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    static void StartSequence();
};

} // namespace wf
