#include "board/input/box_controller.h"

#include "board/box/gimmick_info.h"
#include "board/input/input_controller.h"
#include "core/audio/audio_manager.h"
#include "core/audio/haptic.h"
#include "core/main.h"
#include "engine/base/frame_clock.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"

namespace wf {
namespace {

/// The speed for each cell that the piece lags behind: three quarters of the way in every step.
constexpr float kFollowSpeed = 37.5f;
/// Less than a cell in a step, so that no fling jumps over a cat that the box should have taken.
constexpr float kMaxSpeed = 0.95f / FrameClock::kFixedDelta;
constexpr float kCollisionResetTime = 0.1f;
/// A piece leaves the surface that it slides along when it is pulled this far, and at least this steeply, away.
constexpr float kPullAwayDistance = 0.5f;
constexpr float kPullAwaySteepness = 0.1f;
/// Two normals that agree this well belong to one surface.
constexpr float kSameSurface = 0.8f;

bool IsWithGateBar(const Contact& contact) {
    return contact.own.GetNode().Get<IGateBar>() || contact.other.GetNode().Get<IGateBar>();
}

Vec2 ApplyOrientationLimit(Orientation axis, Vec2 velocity) {
    if (axis == Orientation::None)
        return velocity;
    return {axis == Orientation::Horizontal ? velocity.x : 0, axis == Orientation::Vertical ? velocity.y : 0};
}

void PlayFeedback(SFX sound) {
    Main::Audio().PlaySFX(sound);
    Haptic::Weak();
}

} // namespace

void BoxController::Set(IBoxHandler& handler) {
    _handler = &handler;
    _rigidbody = &GetNode().GetOrAdd<Rigidbody>();
    _rigidbody->SetEnabled(true);
    _rigidbody->OnContactStay.Add(this, &BoxController::OnContactStay);
    _rigidbody->OnContactEnd.Add(this, &BoxController::OnContactEnd);
    SetEnabled(true);
    ActiveInput = true;
}

void BoxController::OnDisable() {
    ResetInput();
    // Its colliders now belong to the group above, if there is one.
    _rigidbody->SetEnabled(false);
}

bool BoxController::IsHeldFast() const {
    const IGimmickInfo* info = _handler->GimmickInfo();
    if (!info)
        return false;
    if (info->Has(BoxGimmickType::Lock) || info->Has(BoxGimmickType::Ice))
        return true;
    IBoxGimmick* sandLock = info->TryGet(BoxGimmickType::SandLock);
    if (sandLock)
        sandLock->OnTouch();
    return sandLock != nullptr;
}

void BoxController::OnSelect(Vec2 worldPosition) {
    if (!ActiveInput || !HandlerActive() || IsHeldFast())
        return;
    _isSelected = true;
    _handler->OnSelect();
    _handler->UpdateCurrentCells();
    _dragOffset = GetNode().WorldPosition() - worldPosition;
    _rigidbody->SetDynamic(true);
    PlayFeedback(SFX::SelectBox);
}

void BoxController::OnDeselect() {
    if (!_isSelected)
        return;
    _handler->OnDeselect();
    ResetInput();
    _handler->CheckGateAdjacentEntry();
    _handler->SnapToCells();
    PlayFeedback(SFX::DeselectBox);
}

void BoxController::ResetInput() {
    _isSelected = false;
    _rigidbody->SetDynamic(false);
    ResetCollisionState();
}

void BoxController::OnFixedUpdate() {
    if (!_isSelected)
        return;
    if (!InputController::IsAccepting())
        return InputController::ResetCurrentBox();

    _handler->UpdateCurrentCells();
    _handler->UpdateTargetCells();
    // The cats that it has just taken may have filled the box, and ended the drag.
    if (_isSelected)
        _handler->CheckGateAdjacentEntry();
    if (_isSelected)
        SetVelocityOnDrag(InputController::GetWorldPosition());
}

void BoxController::SetVelocityOnDrag(Vec2 pointer) {
    Vec2 lag = pointer + _dragOffset - GetNode().WorldPosition();
    const bool isPulledAway =
        glm::length(lag) > kPullAwayDistance && glm::dot(Normalized(lag), _lastCollisionNormal) > kPullAwaySteepness;
    if (isPulledAway || FrameClock::Now() - _lastCollisionTime > kCollisionResetTime)
        ResetCollisionState();

    lag -= _lastCollisionNormal * glm::dot(lag, _lastCollisionNormal);
    const Vec2 velocity = ApplyOrientationLimit(_handler->Axis(), kFollowSpeed * lag);
    _rigidbody->SetVelocity(Normalized(velocity) * std::min(glm::length(velocity), kMaxSpeed));
}

void BoxController::OnContactStay(const Contact& contact) {
    if (IsWithGateBar(contact))
        return;
    _lastCollisionNormal = contact.normal;
    _lastCollisionTime = FrameClock::Now();
}

void BoxController::OnContactEnd(const Contact& contact) {
    if (!IsWithGateBar(contact) && glm::dot(contact.normal, _lastCollisionNormal) > kSameSurface)
        ResetCollisionState();
}

} // namespace wf
