// A cat on screen: its coat, its fidgeting, its way out of a lift or tower, and its jump into a box.
#pragma once

#include "board/piece_view.h"
#include "core/stage/stage_enums.h"
#include "engine/animation/rig.h"

namespace wf {

class CatObject final : public PieceView {
public:
    void Set(wf::Cat* cat);
    wf::Cat* Cat() const { return _cat; }

    void ShowView(bool show);
    void ShowGimmicks(bool show) const;
    /// Dresses it in its coat, with the butterfly, the temper or the disguise that its gimmicks call for.
    void RefreshSkin();
    /// Shows another rig, such as the mouse, in that colour until the view goes back to its pool.
    void ChangeSpineCharacter(std::string_view rigName, ColorType color);
    /// Nothing happens, ever, when the character has no such clip.
    void SetAnimation(std::string_view clip, Playback playback);
    std::string_view CurrentAnimationKey() const { return _rig->CurrentClip(); }

    void SetSortingLayer(std::string_view name) { _sortingGroup->SetSortingLayer(name); }
    void SetSortingOrder(int order) { _sortingGroup->SetSortingOrder(order); }

    /// With `active` false, the piece passes over this cat.
    void SetActiveCollision(const IBoxHandler& handler, bool active) const;
    void ClearIgnoredCollisions() const;

    void MoveTo(Vec2 position, float duration, Action onComplete);
    /// Hops onto the part and sinks into the box, which takes a second; then the view goes back to its pool.
    void EnterBox(const BoxPart& part);
    /// `isBack`: to the place behind the mouth. `newGen`: growing from nothing.
    void SpawnFromLift(Direction direction, Action onComplete, bool isBack, bool newGen);
    void SpawnFromTower(Action onComplete);

    void OnRelease() override;

private:
    void FindChildren() override;
    void OnUpdate() override;

    void Rest();
    void PlayJump(bool isMouse);
    Task<> JumpInto(const BoxPart* part, bool isMouse);
    Tween GlideTo(Vec2 position, float scale, float seconds);
    void StopMoving() const;

    wf::Cat* _cat = nullptr;
    SortingGroup* _sortingGroup = nullptr;
    Rig* _rig = nullptr;
    Collider* _collider = nullptr;
    const RigData* _ownCharacter = nullptr;

    /// Until its next fidget.
    float _idleTime = 0;
    bool _animating = false;
    Tween _sequence;
    Tween _spawn;
};

} // namespace wf
