/*
 * Carries one rocket from launch to explosion in a single coroutine. LaunchStart dresses the view,
 * waits for the flight, strikes the block, and destroys the view once the explosion has had its
 * time. During the flight each tween update turns the sprite along the path, by way of the last
 * position that FlyTo and FaceForwards share.
 */
#include "gimmicks/cat_gimmicks/tools/rocat_fly.h"

#include "board/board_art.h"
#include "board/cell/cell.h"
#include "board/obstacles/rocat.h"
#include "board/obstacles/rocat_object.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite_renderer.h"

namespace wf {
namespace {

constexpr float kFlightSeconds = 0.7f;
constexpr float kExplosionSeconds = 1;
constexpr Vec2 kArcHeight{0, 3};
/// The sprite points up.
constexpr float kSpriteHeading = 90;

} // namespace

void RocatFlyObject::FindChildren() {
    _spriteRenderer = &GetNode().Need<SpriteRenderer>("RocatFly");
    _smokeParticle = &GetNode().Need<Particles>("Smoke");
    _explosionParticle = &GetNode().Need<Particles>("Explosion");
}

Task<> RocatFlyObject::LaunchStart(Vec2 start, Rocat* target) {
    PlaceOnBoard(start);
    _spriteRenderer->SetSprite(SpriteNamed(BoardArt::Rocat(target->Color)));
    _spriteRenderer->SetEnabled(true);
    _smokeParticle->Play();
    co_await FlyTo(target->Cell->Position);
    OnHitTarget(target);
    // The explosion is part of this view, so the view has to stay until it is over.
    co_await RealSeconds(kExplosionSeconds);
    Main::Object().Destroy(this);
}

Tween RocatFlyObject::FlyTo(Vec2 goal) {
    // Without this, a reused view would take its first heading from where its last flight ended.
    _lastPosition = GetNode().WorldPosition();
    // The arc passes three units above the middle: from (0, 0) to (4, 2) the middle is (2, 1) and
    // the summit (2, 4).
    const Vec2 summit = (_lastPosition + goal) / 2.0f + kArcHeight;
    return GetNode()
        .TweenPath({summit, goal}, kFlightSeconds, PathType::CatmullRom, Space::World)
        .SetEase(Ease::Linear)
        .OnUpdate([this] { FaceForwards(); });
}

void RocatFlyObject::FaceForwards() {
    const Vec2 position = GetNode().WorldPosition();
    // The exchange gives back the previous position and stores the new one in the same step.
    const Vec2 heading = Normalized(position - std::exchange(_lastPosition, position));
    // A rocket that has not moved since the last update has no heading, and keeps its rotation.
    if (heading != Vec2(0))
        GetNode().SetRotation(AngleOf(heading) - kSpriteHeading);
}

void RocatFlyObject::OnHitTarget(Rocat* target) {
    _spriteRenderer->SetEnabled(false);
    _smokeParticle->Stop();
    // This plays even if another rocket has already destroyed the block, which is tested only
    // below.
    _explosionParticle->Play();
    if (target->Object)
        target->Destroy();
}

} // namespace wf
