/*
 * Turns pointer events into one drag at a time, or into a target for the armed booster. A press
 * runs through OnSelected(), which goes by the armed item; with none of the three boosters it
 * reaches PickPiece() and from there BoxController::OnSelect(). Releases, pauses and new picks all
 * end the old drag through ResetCurrentBox(). What is in hand is static, so the listeners need no
 * instance.
 */
#include "board/input/input_controller.h"

#include "board/box/box.h"
#include "board/box/box_object.h"
#include "board/box/box_part.h"
#include "board/box/box_part_object.h"
#include "board/group/box_group.h"
#include "board/group/box_group_object.h"
#include "board/input/box_controller.h"
#include "core/stage/game_events.h"
#include "core/stage/stage_state.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "gimmicks/cat/cat.h"
#include "gimmicks/cat/cat_object.h"

namespace wf {
namespace {

Cat* FindCatAt(Vec2 point) {
    for (const Collider* hit : Physics::OverlapPoint(point)) {
        // An inactive cat does not block the search; the next collider under the point gets its
        // turn.
        if (const auto* view = hit->GetNode().Get<CatObject>(); view && view->Cat()->IsActive())
            return view->Cat();
    }
    return nullptr;
}

BoxPart* FindBoxPartAt(Vec2 point) {
    for (const Collider* hit : Physics::OverlapPoint(point)) {
        if (const auto* view = hit->GetNode().FindInParents<BoxPartObject>())
            return view->BoxPart();
    }
    return nullptr;
}

BoxController* ControllerOf(const Box& box) {
    // A grouped box answers with the group's controller or with null, never with its own.
    if (box.Group)
        return box.Group->Object ? box.Group->Object->Controller() : nullptr;
    return box.Object ? box.Object->Controller() : nullptr;
}

} // namespace

InputController::InputController() {
    Input::OnPointerDown.Add(this, [](PointerButton button) {
        if (button == PointerButton::Left && IsAccepting())
            OnSelected();
    });
    // Not tied to IsAccepting(), so a release lets go even when presses are being refused.
    Input::OnPointerUp.Add(this, [](PointerButton button) {
        if (button == PointerButton::Left)
            ResetCurrentBox();
    });
    GameEvents::OnGamePause.Add(this, [] {
        ResetCurrentBox();
        AllowInput = false;
    });
    GameEvents::OnGameResume.Add(this, [] { AllowInput = true; });
}

Vec2 InputController::GetWorldPosition() {
    return Camera::MainView().Inverse().Point(Input::PointerPosition());
}

bool InputController::IsDragging(const Box& box) {
    const BoxController* controller = ControllerOf(box);
    return controller && controller->IsSelected();
}

void InputController::OnSelected() {
    const Vec2 point = GetWorldPosition();
    switch (StageState::CurrentItemType) {
    case ItemType::Balloon:
        if (Cat* cat = FindCatAt(point))
            OnItemAimed(cat, nullptr, nullptr);
        break;
    case ItemType::Churu:
        // Only finds the box. BoxController::OnSelect() is not called, so nothing is dragged, and
        // a piece without a BoxObject aims at nothing.
        SetCurrentBox(point);
        if (CurrentObject)
            OnItemAimed(nullptr, CurrentObject->Box(), nullptr);
        break;
    case ItemType::Rocket:
        if (const BoxPart* part = FindBoxPartAt(point))
            OnItemAimed(nullptr, part->Box, part->Cell);
        break;
    default:
        PickPiece(point);
    }
}

void InputController::PickPiece(Vec2 point) {
    // While a booster is being taught, its button is the only thing to press.
    if (StageState::State() == GameState::InTutorial)
        return;
    SetCurrentBox(point);
    // The first press that finds a piece starts the play, even if the piece then refuses to move.
    if (Current && StageState::State() == GameState::Ready)
        StageState::SetState(GameState::Playing);
    if (!Current)
        return;
    // ChangeSelectBox() subtracts this again. With the box at (3, 2) and the press at (3.25, 2) it
    // is (-0.25, 0), so a successor at (3, 2) is also held at (3.25, 2).
    if (CurrentObject)
        _grabOffset = CurrentObject->GetNode().WorldPosition() - point;
    Current->OnSelect(point);
    OnTouched();
}

void InputController::SetCurrentBox(Vec2 point) {
    ResetCurrentBox();
    // A carried cat is part of its box's body, so pressing the cat picks the box.
    for (const Collider* hit : Physics::OverlapPoint(point)) {
        const Rigidbody* body = hit->Body();
        BoxController* controller = body ? body->GetNode().Get<BoxController>() : nullptr;
        // Inactive pieces are passed over, so an active one that overlaps them can still be
        // picked.
        if (controller && controller->HandlerActive()) {
            Current = controller;
            CurrentObject = hit->GetNode().FindInParents<BoxObject>();
            return;
        }
    }
}

void InputController::ResetCurrentBox() {
    // The handles are cleared only afterwards, so whatever the release sets off still sees this
    // piece as current.
    if (Current)
        Current->OnDeselect();
    Current = nullptr;
    CurrentObject = nullptr;
}

void InputController::ChangeSelectBox(const Box& box) {
    // Does not deselect the previous controller. If the box has none of its own or of its group,
    // the drag ends here.
    Current = ControllerOf(box);
    CurrentObject = box.Object;
    if (Current)
        Current->OnSelect(box.Object->GetNode().WorldPosition() - _grabOffset);
}

void InputController::RefreshSelection() {
    // Current may be a piece that refused the hold, such as a locked one, and that must not be
    // told it was selected.
    if (Current && Current->IsSelected())
        Current->Handler().OnSelect();
}

void InputController::OnSucceededTutorialCallback() {
    if (StageState::State() == GameState::InTutorial)
        StageState::SetState(GameState::Playing);
}

} // namespace wf
