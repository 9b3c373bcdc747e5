// Makes one solid body of all the colliders below a node. While it is dynamic it moves by its velocity, slides without
// friction along whatever it meets and never turns; otherwise it stands where its node is put and nothing can push it.
//
// In input events and fixed updates the node is where the body is. For the rest of the frame it is drawn between the
// last two steps. Moving the node by hand moves the body.
#pragma once

#include "engine/physics/collider.h"

class b2Body;

namespace wf {

class Rigidbody final : public Component {
public:
    bool IsDynamic() const { return _body != nullptr; }
    void SetDynamic(bool isDynamic);
    /// Nothing unless it is dynamic.
    void SetVelocity(Vec2 velocity);

    /// After each step, for every contact that a dynamic body has.
    Event<const Contact&> OnContactStay;
    /// Before those, for every contact that it had and has no longer.
    Event<const Contact&> OnContactEnd;

private:
    friend class Simulation;

    void OnDisable() override { SetDynamic(false); }

    /// Shows the body this far between its previous position and its present one.
    void Show(float alpha);
    void FollowNodeIfMoved();

    b2Body* _body = nullptr;
    Vec2 _previous{0};
    Vec2 _shown{0};
};

} // namespace wf
