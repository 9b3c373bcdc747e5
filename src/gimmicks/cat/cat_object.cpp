/*
 * Drives one cat's pooled view: Set undoes what the last use left behind, and OnRelease gives back
 * a swapped rig and the gimmicks' views. At rest the cat loops a clip and, unless it has a
 * spawner, counts down to a fidget whose end calls Rest again. Movement runs on two tweens, _spawn
 * for coming out of a lift or tower and _sequence for the rest. EnterBox stops both and starts a
 * coroutine, which ends by telling the box and the cat and destroying the view.
 */
#include "gimmicks/cat/cat_object.h"

#include "board/block/block_object.h"
#include "board/block/lift.h"
#include "board/block/lift_object.h"
#include "board/board_art.h"
#include "board/box/box.h"
#include "board/box/box_part.h"
#include "board/box/box_part_object.h"
#include "board/cell/cell.h"
#include "board/cell/cell_object.h"
#include "board/input/box_handler.h"
#include "core/audio/audio_manager.h"
#include "core/audio/haptic.h"
#include "engine/base/frame_clock.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "gimmicks/cat/cat_manager.h"
#include "gimmicks/cat_gimmicks/cat_gimmick_object.h"

namespace wf {
namespace {

constexpr SFX kDropSounds[] = {SFX::DropCat00, SFX::DropCat01, SFX::DropCat02};

// The hop and the sinking run one after the other and make up the second that a jump takes.
constexpr float kHopSeconds = 0.5f;
constexpr float kSinkSeconds = 0.5f;
constexpr float kSpawnSeconds = 0.25f;

} // namespace

void CatObject::FindChildren() {
    _sortingGroup = &GetNode().Need<SortingGroup>();
    _rig = &GetNode().Need<Rig>("Cat");
    _collider = &GetNode().Need<Collider>();
    // Remembered so that RefreshSkin can tell a swapped rig and OnRelease can put the cat's own
    // back.
    _ownCharacter = _rig->Data();
}

void CatObject::Set(wf::Cat* cat) {
    _cat = cat;
    // A queued cat has no cell and sits under its spawner's block, so it needs one or the other.
    PlaceUnder(cat->Cell() ? cat->Cell()->Object->GetNode() : cat->Spawner->BlockObject->GetNode());
    RefreshSkin();
    Rest();
    _rig->SkipAhead(Random::Effects().Range(0.0f, 2.0f));
    _rig->SetMirrored(false);
    _rig->SetMaskInteraction(MaskInteraction::None);
    SetSortingLayer(BoardArt::kCatLayer);
    SetSortingOrder(CatManager::kRestingOrder);
    // The last use may have left ignored pairs, a trigger from a lift or tower, or a collider
    // switched off by a jump.
    _collider->ClearIgnored();
    _collider->SetTrigger(false);
    _collider->SetEnabled(true);
    for (ICatGimmick* gimmick : cat->Gimmicks())
        gimmick->GenerateNewObject();
    // This comes after the loop, because ShowGimmicks reaches only the gimmick views that exist by
    // then.
    ShowView(cat->IsActive());
    ShowGimmicks(cat->IsActive());
}

void CatObject::ShowView(bool show) {
    GetNode().FindDirect("View")->SetActive(show);
}

void CatObject::ShowGimmicks(bool show) const {
    for (const ICatGimmick* gimmick : _cat->Gimmicks()) {
        if (CatGimmickObject* view = gimmick->GimmickObject())
            view->Show(show);
    }
}

void CatObject::RefreshSkin() {
    // A swapped rig keeps the skin that ChangeSpineCharacter gave it.
    if (_rig->Data() != _ownCharacter)
        return;
    std::vector<std::string_view> skins{NameOf(_cat->Color)};
    for (const auto& [gimmick, skin] : BoardArt::kGimmickSkins) {
        if (_cat->Has(gimmick))
            skins.push_back(skin);
    }
    _rig->SetSkins(skins);
}

void CatObject::ChangeSpineCharacter(std::string_view rigName, ColorType color) {
    _rig->SetData(RigData::Get(rigName));
    if (_rig->HasSkin(NameOf(color)))
        _rig->SetSkin(NameOf(color));
}

void CatObject::SetAnimation(std::string_view clip, Playback playback) {
    if (_rig->HasClip(clip))
        _rig->Play(clip, std::move(playback));
}

void CatObject::Rest() {
    _animating = false;
    // The next fidget comes three to six seconds from now, drawn anew each time so that cats do
    // not move in step.
    _idleTime = Random::Effects().Range(3.0f, 6.0f);
    SetAnimation(_cat->Spawner ? BoardArt::kSitClip : BoardArt::kStandClip, {.loop = true});
}

void CatObject::OnUpdate() {
    if (!_cat || _animating || _cat->Spawner)
        return;
    _idleTime -= FrameClock::Delta();
    if (_idleTime > 0 || _cat->Has(CatGimmickType::Mice))
        return;
    // This stops the countdown until the clip ends and Rest clears it.
    _animating = true;
    SetAnimation(Random::Effects().Pick(BoardArt::kFidgetClips), {.onComplete = [this] { Rest(); }});
}

void CatObject::SetActiveCollision(const IBoxHandler& handler, bool active) const {
    // An ignored pair stays ignored until it is set back, so a call with false needs a later one
    // with true or a ClearIgnored.
    for (Collider* collider : handler.GetColliders())
        _collider->IgnoreCollision(*collider, !active);
}

void CatObject::ClearIgnoredCollisions() const {
    _collider->ClearIgnored();
}

// The spawner waits to hear that the cat is out, so that one tween is finished rather than killed.
void CatObject::StopMoving() const {
    _spawn.Complete();
    _sequence.Kill();
}

Tween CatObject::GlideTo(Vec2 position, float scale, float seconds) {
    return Tween::Sequence(this)
        .Append(GetNode().TweenMove(position, seconds))
        .Join(GetNode().TweenScale(scale, seconds));
}

void CatObject::MoveTo(Vec2 position, float duration, Action onComplete) {
    StopMoving();
    _sequence = GetNode().TweenMove(position, duration, Space::World).OnComplete(std::move(onComplete));
}

void CatObject::EnterBox(const BoxPart& part) {
    // Read now and handed on by value, because Cat::EnterBox clears the cat's gimmicks while the
    // jump is still running.
    const bool isMouse = _cat->Has(CatGimmickType::Mice);
    StopMoving();
    _collider->SetEnabled(false);
    // Keeps OnUpdate from starting a fidget in the middle of the jump.
    _animating = true;
    GetNode().SetParent(&part.Object->GetNode(), Space::World);
    GetNode().SetRotation(0);
    _rig->SetMaskInteraction(MaskInteraction::None);
    SetSortingLayer(BoardArt::kCatLayer);
    // The order rises with each jump, so a later cat is drawn over the earlier ones while it hops.
    SetSortingOrder(Main::Cat().GetOrder());
    PlayJump(isMouse);
    JumpInto(&part, isMouse).OwnedBy(&part);
}

void CatObject::PlayJump(bool isMouse) {
    // Picked up front and captured by value, so that a cat woken from its queue can play it once
    // the wake clip is over.
    const std::string_view jump = Random::Effects().Pick(BoardArt::kJumpClips);
    if (isMouse)
        SetAnimation(BoardArt::kMouseTakeOffClip, {.timeScale = 0.5f, .onComplete = [this] {
                                                       SetAnimation(BoardArt::kMouseHangClip, {.loop = true});
                                                   }});
    else if (_cat->Spawner)
        SetAnimation(BoardArt::kWakeClip,
                     {.timeScale = 2, .onComplete = [this, jump] { SetAnimation(jump, {.timeScale = 2}); }});
    else
        SetAnimation(jump, {});
}

Task<> CatObject::JumpInto(const BoxPart* part, bool isMouse) {
    constexpr Vec2 kOnTheRim{0, 0.1f};
    constexpr Vec2 kBelowTheFloor{0, -1};
    constexpr Vec2 kAtItsFeet{0, -0.5f};
    Box* box = part->Box;
    _sequence = GlideTo(kOnTheRim, 0.8f, kHopSeconds);
    co_await _sequence;

    // From here on it slides down behind the front of the box, which is the lowest part's mask.
    GetNode().SetParent(&box->GetBbottomPart(part)->Object->GetNode(), Space::World);
    _rig->SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
    // The high order served for the hop only; on the way down the cat is sorted by its box's
    // index.
    SetSortingOrder(box->Index);
    Main::Object().InstantiateParticle(BoardArt::kStarEffect, GetNode().WorldPosition() + kAtItsFeet);
    if (!isMouse) {
        Main::Audio().PlaySFX(Random::Effects().Pick(kDropSounds));
        Haptic::Weak();
    }
    _sequence = GlideTo(kBelowTheFloor, 0.6f, kSinkSeconds);
    co_await _sequence;

    // The box has listed the cat since the jump began and lets go of it only now that it has sunk.
    box->RemoveCat(_cat);
    // The cat still needs its view here to hide it, so this goes before Destroy.
    _cat->SetActive(false);
    Main::Object().Destroy(this);
}

void CatObject::SpawnFromLift(Direction direction, Action onComplete, bool isBack, bool newGen) {
    // Completing an unfinished spawn runs its callback before the new one begins.
    StopMoving();
    _collider->SetTrigger(true);
    // A direction with no lift clip leaves the current clip playing.
    if (const size_t pose = static_cast<size_t>(direction); pose < std::size(BoardArt::kLiftClips))
        SetAnimation(BoardArt::kLiftClips[pose], {.loop = true});
    _rig->SetMirrored(direction == Direction::Left);

    // Of the two cats, the one nearer the viewer is drawn in front.
    const bool isFarther = isBack != (direction == Direction::Top);
    SetSortingLayer(BoardArt::kLiftCatLayer);
    // The cat must belong to a lift, or Lift() is null. Facing Top, the cat at the mouth is the
    // farther one and gets base + 1, and the one behind it base + 2; in other directions it is the
    // reverse.
    SetSortingOrder(LiftObject::BaseOrder(*_cat->Lift()) + (isFarther ? 1 : 2));
    _rig->SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
    // Seen from behind, it wears its key on its head.
    if (const ICatGimmick* key = _cat->TryGet(CatGimmickType::Key);
        key && key->GimmickObject() && direction == Direction::Top)
        key->GimmickObject()->GetNode().SetPosition({0, 0.5f});

    // A new cat grows into the lift; one that moves up to the mouth only slides there.
    GetNode().SetScale(newGen ? 0 : 1);
    // Kept in _spawn rather than _sequence, so that StopMoving completes it and onComplete still
    // runs if the cat is called away early.
    _spawn =
        GlideTo({0, LiftObject::SeatHeight(direction, isBack)}, 1, kSpawnSeconds).OnComplete(std::move(onComplete));
}

void CatObject::SpawnFromTower(Action onComplete) {
    _collider->SetTrigger(true);
    GetNode().SetScale(0);
    _spawn = GlideTo({0, 0.25f}, 0.9f, kSpawnSeconds).OnComplete(std::move(onComplete));
}

void CatObject::OnRelease() {
    StopMoving();
    // The view goes back to its pool, and the next cat to use it expects the cat's own rig.
    if (_rig->Data() != _ownCharacter)
        _rig->SetData(_ownCharacter);
    // After a jump the list is already empty, so this serves cats whose view goes while they still
    // have gimmicks.
    for (const ICatGimmick* gimmick : _cat->Gimmicks())
        Main::Object().Destroy(gimmick->GimmickObject());
}

} // namespace wf
