// The badge of infinite time. It spins into the middle of the screen, hangs there, and shoots up into the clock.
#pragma once

#include "engine/routine/task.h"
#include "ui/base/ui.h"

namespace wf {

class Particles;

class UI_InfiniteTimeTicket_Fx final : public UI {
public:
    /// `endPoint` is hidden until the badge arrives.
    void Set(Node& endPoint);

    /// The badge's size so many seconds into its flight.
    static float EvaluateScale(float time);

private:
    void Initialize() override;

    Task<> StartMove(Handle<Node> endPoint);
    Tween SpinIn();
    Task<> FlyTo(Vec2 end);

    Node* _rotateObj = nullptr;
    Node* _movingObj = nullptr;
    Node* _scaleObj = nullptr;
    Particles* _rateParticle = nullptr;
    Particles* _burstParticle = nullptr;
    /// Where the template has the badge.
    Vec2 _entrance{0};
    Task<> _acting;
};

} // namespace wf
