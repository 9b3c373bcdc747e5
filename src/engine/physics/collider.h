// An upright rectangle that pieces bump into. It belongs to the nearest enabled Rigidbody above it, and follows its
// node wherever that is moved or reparented.
//
//     <Collider extent="0.96" corner="0.2" offset="0 0" trigger="false"/>
#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

class b2Fixture;

namespace wf {

class Collider;
class Rigidbody;

struct Contact {
    Collider& own;
    Collider& other;
    /// Points from the other collider towards this one.
    Vec2 normal;
};

class Collider final : public Component {
public:
    /// In the node's space. `corner` is cut off each corner, which lets a body glide past seams and into narrow gaps.
    void SetShape(Vec2 size, Vec2 offset = Vec2(0), float corner = 0);

    /// A trigger stops nothing. It is only found by queries.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    /// In the world, corners included.
    Rect Bounds() const;
    /// By their bounds. False unless both are running.
    bool Overlaps(const Collider& other) const;
    Rigidbody* Body() const;

    /// Lets the two pass through one another, from this moment on, or makes them collide again.
    void IgnoreCollision(Collider& other, bool ignore);
    bool IsIgnoring(const Collider& other) const;
    /// Ignored pairs outlast disabling and pooling, so a pooled view calls this when it is put to a new use.
    void ClearIgnored();

    /// After the step in which the two first touched.
    Event<const Contact&> OnContactBegin;

private:
    friend class Simulation;

    void Configure(const Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override;

    Vec2 _size{1};
    Vec2 _offset{0};
    float _corner = 0;
    bool _isTrigger = false;
    std::vector<Handle<Collider>> _ignored;

    // What the simulation holds for it: the shape, the moving body that carries it (if any), and its bounds there.
    b2Fixture* _fixture = nullptr;
    const Rigidbody* _mover = nullptr;
    Rect _placedBounds;
};

} // namespace wf
