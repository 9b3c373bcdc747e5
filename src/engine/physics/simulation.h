// The Box2D world behind colliders and bodies; private to this folder.
//
// Only a dynamic body is a Box2D body. Every other collider is a fixture of the ground, so a board at rest costs
// nothing, and before each step the fixtures are brought up to date with wherever the game has put the nodes.
#pragma once

#include "engine/physics/collider.h"

#include <box2d/box2d.h>

namespace wf {

inline b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

class Simulation final : private b2ContactFilter {
public:
    /// Joins the frame loop at its first use.
    static Simulation& Get();

    /// The running ones, in the order of their enabling.
    const std::vector<Collider*>& Colliders() const { return _colliders; }
    void Add(Collider& collider) { _colliders.push_back(&collider); }
    void Remove(Collider& collider);
    /// Forgets the collider's fixture. The next step makes a new one.
    void Drop(Collider& collider);

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

private:
    struct Touch {
        Handle<Rigidbody> body;
        Handle<Collider> own;
        Handle<Collider> other;
        Vec2 normal;

        bool IsAmong(const std::vector<Touch>& touches) const;
        /// A listener to an earlier contact may have taken any of the three away.
        bool IsLive() const { return body && own && other; }
    };

    Simulation();

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void Step();
    void ShowBodies(float alpha) const;
    /// Brings the collider's fixture up to date. The same hierarchy as at the last step keeps the body it is on.
    void Place(Collider& collider, bool isSameHierarchy);
    const Rigidbody* MoverOf(const Collider& collider) const;
    std::vector<Touch> FindTouches() const;
    void AnnounceTouches();

    b2World _world{b2Vec2(0, 0)};
    b2Body* _ground;
    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;
    std::vector<Touch> _touches;
    /// Node::Arrangement() at the last step, and whether a body has come or gone since.
    uint64_t _arrangement = 0;
    bool _haveBodiesChanged = true;
};

} // namespace wf
