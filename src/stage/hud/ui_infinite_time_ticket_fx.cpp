/*
 * Plays one coroutine from start to end: the badge spirals in from its template position, waits,
 * flies to the end point and bursts. Three nested nodes share the work, so that turning, moving
 * and the size during the flight can be set apart from each other. Set starts the run, and
 * StartMove awaits SpinIn and FlyTo in turn.
 */
#include "stage/hud/ui_infinite_time_ticket_fx.h"

#include "engine/base/frame_clock.h"
#include "engine/particles/particles.h"

namespace wf {
namespace {

constexpr float RotDuration = 1;
constexpr float Delay = 0.5f;
constexpr float StartSpeed = 30;
constexpr float BaseAcceleration = 3000;
constexpr float AccelPower = 7;
constexpr float kEntranceScale = 3;

struct ScaleKey {
    float time;
    float scale;
};
constexpr std::array<ScaleKey, 4> kScaleKeys{{{0, 0.95f}, {0.2f, 1}, {0.5f, 1.2f}, {2, 0.1f}}};

} // namespace

void UI_InfiniteTimeTicket_Fx::Initialize() {
    _rotateObj = Need("RotateContainer");
    _movingObj = Need("MoveContainer");
    _scaleObj = Need("ScaleContainer");
    _rateParticle = Need<Particles>("RatingVFX");
    _burstParticle = Need<Particles>("BustVFX");
    // Kept here because SpinIn overwrites the anchored position, and a later run must start from
    // the same place.
    _entrance = _movingObj->AnchoredPosition();
}

void UI_InfiniteTimeTicket_Fx::Set(Node& endPoint) {
    // A call during a run is ignored, its end point included.
    if (!_acting.IsRunning())
        _acting = StartMove(&endPoint);
}

// Finds the pair of keys around the time and blends between them. At 0.35 the pair is 0.2 and 0.5,
// halfway, which gives 1.1. The search leaves out the last key, so a later time falls back on the
// final pair and never reaches the end iterator.
float UI_InfiniteTimeTicket_Fx::EvaluateScale(float time) {
    const auto later = std::find_if(kScaleKeys.begin() + 1, kScaleKeys.end() - 1,
                                    [time](const ScaleKey& key) { return time <= key.time; });
    const auto earlier = later - 1;
    return Lerp(earlier->scale, later->scale, InverseLerp(earlier->time, later->time, time));
}

Task<> UI_InfiniteTimeTicket_Fx::StartMove(Handle<Node> endPoint) {
    _rateParticle->Play();
    _scaleObj->SetScale(EvaluateScale(0));
    _scaleObj->SetActive(true);
    endPoint->SetActive(false);

    const Tween spin = SpinIn();
    co_await spin;
    co_await Seconds(Delay);
    // The end point may have gone during the waits, so its handle is tested again after each of
    // them.
    if (endPoint)
        co_await FlyTo(endPoint->WorldPosition());

    _rateParticle->Stop();
    _burstParticle->Clear();
    _burstParticle->Play();
    _scaleObj->SetActive(false);
    if (endPoint)
        endPoint->SetActive(true);
}

Tween UI_InfiniteTimeTicket_Fx::SpinIn() {
    // The two turns cancel out: the badge stays upright on its spiral.
    const auto pose = [this](float t) {
        _rotateObj->SetRotation(-360 * t);
        _movingObj->SetRotation(360 * t);
        _movingObj->SetAnchoredPosition(_entrance * (1 - t));
        _movingObj->SetScale(Lerp(kEntranceScale, kScaleKeys.front().scale, t));
    };
    // Puts the badge at its entrance at once, before the tween's first step.
    pose(0);
    return Tween::Progress(this, RotDuration, pose).SetEase(Ease::Linear);
}

// The acceleration grows with the seventh power of time, so the badge creeps first and then darts:
// about 72 units in the first second, with the speed up from 30 to about 405. The clamp keeps the
// last step from overshooting. With no distance to cover the loop is skipped, and nothing is
// divided by zero.
Task<> UI_InfiniteTimeTicket_Fx::FlyTo(Vec2 end) {
    const Vec2 start = _movingObj->WorldPosition();
    const float distance = glm::distance(start, end);
    float speed = StartSpeed;
    for (float time = 0, travelled = 0; travelled < distance;) {
        co_await NextFrame();
        const float step = FrameClock::Delta();
        time += step;
        speed += step * std::pow(time, AccelPower) * BaseAcceleration;
        travelled += step * speed;
        _movingObj->SetWorldPosition(Lerp(start, end, Clamp01(travelled / distance)));
        _scaleObj->SetScale(EvaluateScale(time));
    }
}

} // namespace wf
