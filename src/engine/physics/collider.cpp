/*
 * Holds a collider's rectangle and its ignored partners, and keeps the simulation in step with
 * them. Changing the shape, the trigger flag or an ignored pair drops the fixture, and a later
 * Step builds a new one from the current values unless the collider is a trigger. Enabling and
 * disabling enter it in the simulation's list and take it out.
 */
#include "engine/physics/collider.h"

#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation.h"
#include "engine/scene/attributes.h"
#include "engine/scene/node.h"

namespace wf {

void Collider::SetShape(Vec2 size, Vec2 offset, float corner) {
    _size = size;
    _offset = offset;
    _corner = corner;
    Simulation::Get().Drop(*this);
}

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    Simulation::Get().Drop(*this);
}

Rect Collider::Bounds() const {
    const Transform& toWorld = GetNode().ToWorld();
    // Adding the absolute axes gives the upright box around a turned rectangle: a size of 2 by 1
    // turned by 90 degrees becomes 1 by 2.
    return Rect::Around(toWorld.Point(_offset), glm::abs(toWorld.x) * _size.x + glm::abs(toWorld.y) * _size.y);
}

bool Collider::Overlaps(const Collider& other) const {
    return IsRunning() && other.IsRunning() && !Bounds().Intersection(other.Bounds()).IsEmpty();
}

Rigidbody* Collider::Body() const {
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        // The search starts at the collider's own node and passes over a disabled Rigidbody to one
        // further up.
        if (auto* body = node->Get<Rigidbody>(); body && body->IsEnabled())
            return body;
    }
    return nullptr;
}

void Collider::IgnoreCollision(Collider& other, bool ignore) {
    if (IsIgnoring(other) == ignore)
        return;
    if (ignore) {
        // Both sides list the pair, so either can be asked. The check above keeps a pair from
        // being listed twice.
        _ignored.emplace_back(&other);
        other._ignored.emplace_back(this);
    } else {
        // Entries that have become null are swept out along the way.
        std::erase_if(_ignored, [&](const Collider* listed) { return !listed || listed == &other; });
        std::erase_if(other._ignored, [&](const Collider* listed) { return !listed || listed == this; });
    }
    // A new shape has no contacts, and is offered its neighbours afresh.
    Simulation::Get().Drop(*this);
}

bool Collider::IsIgnoring(const Collider& other) const {
    return std::ranges::any_of(_ignored, [&](const Collider* listed) { return listed == &other; });
}

void Collider::ClearIgnored() {
    // Loops over a copy, because IgnoreCollision erases from _ignored.
    for (Collider* other : std::vector(_ignored)) {
        if (other)
            IgnoreCollision(*other, false);
    }
}

void Collider::Configure(const Attributes& attributes) {
    attributes.Read("extent", _size);
    attributes.Read("offset", _offset);
    attributes.Read("corner", _corner);
    attributes.Read("trigger", _isTrigger);
}

void Collider::OnEnable() {
    Simulation::Get().Add(*this);
}

void Collider::OnDisable() {
    Simulation::Get().Remove(*this);
}

} // namespace wf
