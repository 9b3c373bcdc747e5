// The beam that runs from the clock's button to the stage's timer when the clock freezes time.
#pragma once

#include "engine/base/math.h"
#include "engine/routine/task.h"
#include "engine/tween/tween.h"
#include "ui/base/ui.h"

namespace wf {

class Particles;

class UI_ClockItem_Fx final : public UI {
public:
    /// Between world points. It arrives after `arriveTime` of real time, pauses or not, then lingers for `freezeTime`
    /// and goes back to its pool once its sparks have died.
    void Set(Vec2 start, Vec2 end, float arriveTime, float freezeTime, Action onArrive);

private:
    void Initialize() override;
    void OnDisable() override;
    Task<> ReleaseWhenDone();

    Particles* _moveParticle = nullptr;
    Particles* _arriveParticle = nullptr;
    Task<> _destroyRoutine;
    Tween _moveSequence;
};

} // namespace wf
