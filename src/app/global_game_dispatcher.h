// Tells the live events that care when the game goes to the background and comes back, and keeps the UFO race's
// simulated opponents moving.
#pragma once

#include "engine/scene/component.h"

namespace wf {

class GlobalGameDispatcher final : public Component {
public:
    /// Once every manager is initialised. A second call does nothing.
    static void Create();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    static void HandleAppStatus(bool isForeground);

    float _ufoRaceElapsedTime = 0;
};

} // namespace wf
