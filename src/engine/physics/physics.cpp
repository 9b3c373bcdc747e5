/*
 * Answers from the colliders' current bounds rather than from Box2D's fixtures, so triggers, which
 * have none, are found too.
 */
#include "engine/physics/physics.h"

#include "engine/physics/simulation.h"

namespace wf::Physics {

std::vector<Collider*> OverlapPoint(Vec2 point) {
    std::vector<Collider*> hits = Simulation::Get().Colliders();
    std::erase_if(hits, [point](const Collider* collider) { return !collider->Bounds().Contains(point); });
    return hits;
}

} // namespace wf::Physics
