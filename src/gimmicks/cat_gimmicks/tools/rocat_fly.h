// One rocket of a rocket cat, on its way to a landing block.
#pragma once

#include "board/piece_view.h"

namespace wf {

class Particles;

class RocatFlyObject final : public PieceView {
public:
    /// Flies in a high arc, destroys the block unless another rocket has, and goes back to its pool.
    Task<> LaunchStart(Vec2 start, Rocat* target);

private:
    void FindChildren() override;
    Tween FlyTo(Vec2 goal);
    void FaceForwards();
    void OnHitTarget(Rocat* target);

    SpriteRenderer* _spriteRenderer = nullptr;
    Particles* _smokeParticle = nullptr;
    Particles* _explosionParticle = nullptr;
    Vec2 _lastPosition{0};
};

} // namespace wf
