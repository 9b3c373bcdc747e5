// One bar of a gate. A box in hand passes over its own cats, but its bars do not: a bar stops a cat that comes at it
// from outside, and lets one by that is on its inner side.
#pragma once

#include "board/input/box_controller.h"
#include "board/piece_view.h"

namespace wf {

class BoxCatGatePartObject final : public PieceView, public IGateBar {
public:
    void Set(Node& parent, const BoxPart& part, Direction side);
    void Show(bool show);

private:
    void FindChildren() override;
    void OnFixedUpdate() override;
    void OnContactBegin(const Contact& contact);

    SpriteRenderer* _spriter = nullptr;
    Collider* _collider = nullptr;
    Vec2 _outwards{0};
    /// The cats that it is letting by, until they are clear of it.
    std::vector<Handle<Collider>> _passing;
};

} // namespace wf
