// The drag. A piece in hand is a physics body that chases the pointer and slides along whatever it meets; let go, it
// snaps to the last free cells that it was over.
#pragma once

#include "board/input/box_handler.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace wf {

struct Contact;
class Rigidbody;

/// Marks a collider's node as the bar of a cat gate. Bars stop cats, but a piece does not slide along them.
class IGateBar {
protected:
    ~IGateBar() = default;
};

class BoxController final : public Component {
public:
    /// Makes the node a body that can be picked.
    void Set(IBoxHandler& handler);
    IBoxHandler& Handler() const { return *_handler; }
    bool HandlerActive() const { return _handler->IsActive(); }
    bool IsSelected() const { return _isSelected; }

    /// Takes hold at this world point, unless a lock, ice or a sand lock refuses.
    void OnSelect(Vec2 worldPosition);
    void OnDeselect();
    /// Stops where it is, without a snap or a sound.
    void ResetInput();

    /// False while a booster is at work on the piece.
    bool ActiveInput = false;

private:
    void OnFixedUpdate() override;
    void OnDisable() override;

    bool IsHeldFast() const;
    void SetVelocityOnDrag(Vec2 pointer);
    void OnContactStay(const Contact& contact);
    void OnContactEnd(const Contact& contact);
    void ResetCollisionState() { _lastCollisionNormal = Vec2(0); }

    IBoxHandler* _handler = nullptr;
    Rigidbody* _rigidbody = nullptr;
    bool _isSelected = false;
    /// From the pointer to the piece, at the pick.
    Vec2 _dragOffset{0};
    /// Of the surface that the piece is sliding along; zero when it moves freely.
    Vec2 _lastCollisionNormal{0};
    double _lastCollisionTime = 0;
};

} // namespace wf
