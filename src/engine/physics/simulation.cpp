/*
 * Mirrors colliders and dynamic bodies into a Box2D world and reports back what touches. Each Step
 * first takes over nodes moved by hand, then brings the fixtures up to date, advances the world,
 * puts the nodes where the bodies are and announces the touches. Colliders without a dynamic body
 * hang on one fixed ground body. Drop takes away a fixture but leaves its collider listed, so the
 * next Step that runs can place it again.
 */
#include "engine/physics/simulation.h"

#include "engine/base/frame_clock.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"

namespace wf {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// Box2D cannot make a polygon of points much closer than this.
constexpr float kLeastEdge = 4 * b2_linearSlop;
/// A fixture that is off by less than this is left alone, and keeps its contacts.
constexpr float kPlacingTolerance = 0.001f;

Collider& ColliderOf(b2Fixture* fixture) {
    return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

bool IsNear(const Rect& a, const Rect& b) {
    const Vec2 error = glm::max(glm::abs(a.min - b.min), glm::abs(a.max - b.max));
    return std::max(error.x, error.y) < kPlacingTolerance;
}

b2PolygonShape MakeShape(const Rect& bounds, float corner) {
    const auto [low, high] = bounds;
    // The cut leaves at least kLeastEdge of the shorter side straight, however large the corner:
    // 0.2 off both ends of a side of 0.96 leaves 0.56. A cut that is itself too small for an edge
    // gives a plain box.
    const float cut = std::min(corner, (std::min(bounds.Width(), bounds.Height()) - kLeastEdge) / 2);
    b2PolygonShape shape;
    if (cut < kLeastEdge) {
        shape.SetAsBox(bounds.Width() / 2, bounds.Height() / 2, ToBox2D(bounds.Center()), 0);
        return shape;
    }
    const b2Vec2 points[] = {{low.x + cut, low.y},   {high.x - cut, low.y},  {high.x, low.y + cut},
                             {high.x, high.y - cut}, {high.x - cut, high.y}, {low.x + cut, high.y},
                             {low.x, high.y - cut},  {low.x, low.y + cut}};
    shape.Set(points, std::size(points));
    return shape;
}

} // namespace

Simulation& Simulation::Get() {
    static Simulation simulation;
    return simulation;
}

Simulation::Simulation() {
    _world.SetContactFilter(this);
    const b2BodyDef ground;
    _ground = _world.CreateBody(&ground);
    // Before the frame's work the nodes go back to the bodies' true positions, undoing the
    // in-between places that the last frame drew.
    Runtime::OnFrameStart.Add([this] { ShowBodies(1); });
    Runtime::OnFixedStep.Add([this] { Step(); });
    Runtime::OnFixedStepsDone.Add([this](float alpha) { ShowBodies(alpha); });
}

void Simulation::Remove(Collider& collider) {
    Drop(collider);
    std::erase(_colliders, &collider);
}

void Simulation::Drop(Collider& collider) {
    // Destroying the fixture ends its contacts too. The pointer is cleared so that a second Drop
    // does nothing.
    if (b2Fixture* fixture = std::exchange(collider._fixture, nullptr))
        fixture->GetBody()->DestroyFixture(fixture);
    collider._mover = nullptr;
}

void Simulation::Add(Rigidbody& body) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    // SetDynamic has just filled _shown with the node's place.
    definition.position = ToBox2D(body._shown);
    definition.fixedRotation = true;
    // Bullets are swept against other dynamic bodies as well, so that fast ones do not pass
    // through each other.
    definition.bullet = true;
    definition.allowSleep = false;
    body._body = _world.CreateBody(&definition);
    _bodies.push_back(&body);
    _haveBodiesChanged = true;
}

void Simulation::Remove(Rigidbody& body) {
    // DestroyBody would free the fixtures by itself and leave the colliders pointing at them. Each
    // Drop removes the head of the list, which ends the loop.
    while (b2Fixture* fixture = body._body->GetFixtureList())
        Drop(ColliderOf(fixture));
    _world.DestroyBody(std::exchange(body._body, nullptr));
    std::erase(_bodies, &body);
    _haveBodiesChanged = true;
    // Forgotten without an event: later steps raise no OnContactEnd for a body that has been
    // removed.
    std::erase_if(_touches, [&](const Touch& touch) { return touch.body == &body; });
}

// Box2D asks this when it is about to pair two fixtures, not at every step, which is why
// IgnoreCollision has to drop a fixture to take effect. It replaces Box2D's own filter of
// categories and groups.
bool Simulation::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return !ColliderOf(a).IsIgnoring(ColliderOf(b));
}

void Simulation::Step() {
    // Without a dynamic body nothing can be pushed or touched, so fixtures are left as they are
    // until one is added.
    if (_bodies.empty())
        return;
    for (Rigidbody* body : _bodies) {
        body->FollowNodeIfMoved();
        // Taken before the world advances, as the starting point from which Show blends.
        body->_previous = FromBox2D(body->_body->GetPosition());
    }
    // Until a node is reparented, activated or deactivated, or a component is enabled or disabled, each collider
    // stays with the body that carries it.
    const uint64_t arrangement = Node::Arrangement();
    const bool isSameHierarchy = arrangement == _arrangement && !_haveBodiesChanged;
    _arrangement = arrangement;
    _haveBodiesChanged = false;
    for (Collider* collider : _colliders) {
        if (!collider->IsTrigger())
            Place(*collider, isSameHierarchy);
    }
    _world.Step(FrameClock::kFixedDelta, kVelocityIterations, kPositionIterations);
    // Listeners called next find the nodes at the positions that this step produced.
    ShowBodies(1);
    AnnounceTouches();
}

void Simulation::ShowBodies(float alpha) const {
    for (Rigidbody* body : _bodies) {
        // Has to come before Show, which would otherwise overwrite a position set by hand.
        body->FollowNodeIfMoved();
        body->Show(alpha);
    }
}

void Simulation::Place(Collider& collider, bool isSameHierarchy) {
    const Rigidbody* mover = isSameHierarchy && collider._fixture ? collider._mover : MoverOf(collider);
    Rect bounds = collider.Bounds();
    // A body's fixtures are stored relative to it: a collider from 3.5 to 4.5 on a body shown at 3
    // lies at 0.5 to 1.5. These numbers stay the same while both move together, so the fixture and
    // its contacts survive.
    if (mover)
        bounds = {bounds.min - mover->_shown, bounds.max - mover->_shown};
    if (collider._fixture && mover == collider._mover && IsNear(bounds, collider._placedBounds))
        return;

    Drop(collider);
    // Too thin for a polygon, so the collider goes without a fixture and is tried again at each
    // step.
    if (bounds.Width() < kLeastEdge || bounds.Height() < kLeastEdge)
        return;
    const b2PolygonShape shape = MakeShape(bounds, collider._corner);
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.friction = 0;
    definition.density = 1; // Nothing pushes back a body without mass.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    collider._fixture = (mover ? mover->_body : _ground)->CreateFixture(&definition);
    collider._mover = mover;
    collider._placedBounds = bounds;
}

const Rigidbody* Simulation::MoverOf(const Collider& collider) const {
    for (const Rigidbody* body : _bodies) {
        // Body() must name this very body. If a standing Rigidbody lies nearer than a dynamic one,
        // nothing matches and the collider goes to the ground.
        if (collider.GetNode().IsWithin(body->GetNode()) && collider.Body() == body)
            return body;
    }
    return nullptr;
}

bool Simulation::Touch::IsAmong(const std::vector<Touch>& touches) const {
    return std::ranges::any_of(
        touches, [&](const Touch& touch) { return touch.own.Get() == own.Get() && touch.other.Get() == other.Get(); });
}

std::vector<Simulation::Touch> Simulation::FindTouches() const {
    std::vector<Touch> touches;
    for (Rigidbody* body : _bodies) {
        // A contact between two dynamic bodies turns up in both lists, once from each side, with
        // own and other exchanged.
        for (b2ContactEdge* edge = body->_body->GetContactList(); edge; edge = edge->next) {
            b2Contact& contact = *edge->contact;
            // Box2D also lists pairs whose bounding boxes merely overlap.
            if (!contact.IsTouching())
                continue;
            b2WorldManifold manifold;
            contact.GetWorldManifold(&manifold);
            Touch touch{body, &ColliderOf(contact.GetFixtureB()), &ColliderOf(contact.GetFixtureA()),
                        FromBox2D(manifold.normal)};
            // Box2D's normal points from A to B, which fits when the body owns B. When it owns A,
            // the sides and the normal are turned round: for a body resting on the ground, (0, -1)
            // becomes (0, 1).
            if (contact.GetFixtureA()->GetBody() == body->_body)
                touch = {body, touch.other, touch.own, -touch.normal};
            touches.push_back(touch);
        }
    }
    return touches;
}

void Simulation::AnnounceTouches() {
    const std::vector<Touch> now = FindTouches();
    // _touches is replaced before any listener runs, and the loops use local copies, so a listener
    // that removes a body does not upset them. IsLive is asked afresh for each touch, since an
    // earlier listener may have changed things.
    const std::vector<Touch> before = std::exchange(_touches, now);
    for (const Touch& touch : before) {
        if (touch.IsLive() && !touch.IsAmong(now))
            touch.body->OnContactEnd({*touch.own, *touch.other, touch.normal});
    }
    for (const Touch& touch : now) {
        if (touch.IsLive() && !touch.IsAmong(before)) {
            Collider& own = *touch.own;
            Collider& other = *touch.other;
            own.OnContactBegin({own, other, touch.normal});
            other.OnContactBegin({other, own, -touch.normal});
        }
        // Raised in the first step of a touch too, right after OnContactBegin.
        if (touch.IsLive())
            touch.body->OnContactStay({*touch.own, *touch.other, touch.normal});
    }
}

} // namespace wf
