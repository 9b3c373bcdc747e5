#include "engine/physics/rigidbody.h"

#include "engine/physics/simulation.h"
#include "engine/scene/node.h"

namespace wf {
namespace {

// Nodes are put on this fine grid, on which adding whole and half units is exact. So when a body stops just between two
// cells, all its parts agree on which one they are over.
constexpr float kGridSteps = 4096;

} // namespace

void Rigidbody::SetDynamic(bool isDynamic) {
    if (isDynamic == IsDynamic())
        return;
    if (isDynamic) {
        _previous = _shown = GetNode().WorldPosition();
        Simulation::Get().Add(*this);
    } else {
        Simulation::Get().Remove(*this);
    }
}

void Rigidbody::SetVelocity(Vec2 velocity) {
    if (_body)
        _body->SetLinearVelocity(ToBox2D(velocity));
}

void Rigidbody::Show(float alpha) {
    const Vec2 position = Lerp(_previous, FromBox2D(_body->GetPosition()), alpha);
    GetNode().SetWorldPosition(glm::round(position * kGridSteps) / kGridSteps);
    _shown = GetNode().WorldPosition();
}

void Rigidbody::FollowNodeIfMoved() {
    if (GetNode().WorldPosition() == _shown)
        return;
    _previous = _shown = GetNode().WorldPosition();
    _body->SetTransform(ToBox2D(_shown), 0);
}

} // namespace wf
