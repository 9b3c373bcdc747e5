/*
 * Makes a sand-locked box answer a touch with a puff, a shivering cactus and a shake, though it
 * stays where it is. The touch goes from the gimmick to its view, if there is one. The view shakes
 * the box at once and leaves the puff and the cactus to a coroutine.
 */
#include "gimmicks/box_gimmicks/obstacles/box_sand.h"

#include "board/box/box.h"
#include "board/box/box_object.h"
#include "board/nanno_katachi.h"
#include "core/audio/haptic.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite_renderer.h"

namespace wf {
namespace {

constexpr float kShakePower = 1;
/// The cactus feels it a moment after the sand.
constexpr float kShakeDelay = 0.1f;

} // namespace

void BoxSandLock::GenerateNewObject() {
    _gimmickObject = MakeView<BoxSandLockObject>(this);
}

void BoxSandLock::OnTouch() {
    if (auto* view = View<BoxSandLockObject>())
        view->OnTouch();
}

void BoxSandLockObject::FindChildren() {
    _particle = &GetNode().Need<Particles>();
    _cactus = &GetNode().Need<SpriteRenderer>();
}

void BoxSandLockObject::Set(BoxSandLock* sandLock) {
    Bind(sandLock);
    GetNode().SetWorldPosition(NannoKatachi::GetObjectPosition(Box()->GetIndexes()));
    SetShiver(0);
    Box()->Object->SetMaterialForSandLock();
}

void BoxSandLockObject::OnTouch() {
    // A puff still in the air is not started again, but the box shakes at every touch.
    if (!_particle->IsAlive())
        Puff();
    Box()->Object->ShakeState(kShakePower, Duration());
}

Task<> BoxSandLockObject::Puff() {
    _particle->Play();
    Haptic::Soft();
    co_await Seconds(kShakeDelay);
    SetShiver(kShakePower);
    co_await Seconds(Duration());
    SetShiver(0);
}

void BoxSandLockObject::SetShiver(float power) const {
    if (Material* material = _cactus->GetMaterial())
        material->SetFloat("_Active", power);
}

float BoxSandLockObject::Duration() const {
    // A particle born as the emission ends may live for MaxLife more, so the shaking outlasts the
    // last grain.
    return _particle->Duration() + _particle->MaxLife();
}

} // namespace wf
