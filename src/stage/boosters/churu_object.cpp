/*
 * Runs a treat from the tap to the return of the pointer as a chain of coroutines. Set resets the
 * object and starts Drop, which after two tweens picks one reaction: calling keys, lowering a
 * hidden count, removing a sand box or pulling in cats. Finish then destroys the treat and leaves
 * ReleaseInput running without it. A wait may outlast the stage, so the steps that follow one
 * check _play before they touch the board again.
 */
#include "stage/boosters/churu_object.h"

#include "board/block/cat_spawner.h"
#include "board/block/lift.h"
#include "board/board_art.h"
#include "board/box/box.h"
#include "board/box/box_manager.h"
#include "board/box/box_object.h"
#include "board/box/box_part.h"
#include "board/box/box_part_object.h"
#include "board/group/box_group.h"
#include "board/group/box_group_object.h"
#include "board/input/box_controller.h"
#include "board/input/input_controller.h"
#include "core/audio/audio_manager.h"
#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "gimmicks/box_gimmicks/box_gimmick.h"
#include "gimmicks/cat/cat.h"
#include "gimmicks/cat/cat_manager.h"
#include "gimmicks/cat/cat_object.h"
#include "gimmicks/cat_gimmicks/cat_gimmick_object.h"
#include "gimmicks/cat_gimmicks/tools/cat_key.h"
#include "stage/boosters/booster_effect.h"

namespace wf {
namespace {

constexpr float kFallSeconds = 0.35f;
constexpr float kRunSeconds = 0.5f;
/// The cats set off one after another within this time, however many there are.
constexpr float kStartsSpread = 0.6f;
constexpr float kSettleSeconds = 0.5f;
/// Behind the other cats, on its way out of a lift.
constexpr int kBehindOrder = -999;

// A box in a group can have a controller of its own and one on the group, so both are switched;
// either may be absent.
void SetDragInput(const Box& box, bool active) {
    if (box.Object && box.Object->Controller())
        box.Object->Controller()->ActiveInput = active;
    if (box.Group && box.Group->Object && box.Group->Object->Controller())
        box.Group->Object->Controller()->ActiveInput = active;
}

/// Once the last cat has sunk into the box, and a moment more, the box and the board take the pointer again.
Task<> ReleaseInput(StagePlay play, Box* box) {
    // The play is tested before the box is read: once the stage has been left, its models are
    // freed and the box must not be touched.
    co_await Until([&] { return !play.IsCurrent() || box->CurrentCatCount() == 0; });
    co_await Seconds(kSettleSeconds);
    if (!play.IsCurrent())
        co_return;
    SetDragInput(*box, true);
    InputController::UsingItem = false;
}

} // namespace

void ChuruObject::FindChildren() {
    _spriter = &GetNode().Need<SpriteRenderer>("View");
}

void ChuruObject::Set(Box* box) {
    _play = StagePlay();
    SetDragInput(*box, false);
    PlaceOnBoard(Vec2(0));
    // Drop leaves the sprite shrunk, masked and sorted by the box's index, so a reused treat has
    // to start from these values again.
    GetNode().SetRotation(0);
    GetNode().SetScale(Vec2(1));
    _spriter->SetSortingLayer(BoardArt::kCatLayer);
    _spriter->SetSortingOrder(0);
    _spriter->SetMaskInteraction(MaskInteraction::None);
    _processingCats.clear();
    // Finish turns the collider back on; the drag input switched off above stays off longer, until
    // ReleaseInput.
    if (box->Object)
        box->Object->SetCollider(false);
    SetItemButtonActive(ItemType::Churu, false);
    Drop(box);
}

Task<> ChuruObject::Drop(Box* box) {
    BoxPart* part = Random::Game().Pick(box->GetParts());
    BoxPart* bottom = box->GetBbottomPart(part);
    Node& node = GetNode();
    node.SetParent(&part->Object->GetNode(), Space::World);
    _sequence.Kill();
    _sequence = Tween::Sequence(this)
                    .Append(node.TweenMove(Vec2(0, 0.1f), kFallSeconds))
                    .Join(node.TweenScale(0.6f, kFallSeconds));
    co_await _sequence;
    if (!_play.IsCurrent())
        co_return Main::Object().Destroy(this);
    // Into the box: behind its front, in its own order.
    node.SetParent(&bottom->Object->GetNode(), Space::World);
    _spriter->SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
    _spriter->SetSortingOrder(box->Index);
    _sequence = Tween::Sequence(this)
                    .Append(node.TweenMove(Vec2(0, -1), kFallSeconds))
                    .Join(node.TweenScale(0.4f, kFallSeconds));
    co_await _sequence;
    if (!_play.IsCurrent())
        co_return Main::Object().Destroy(this);

    // The first match wins: on a locked box only the keys are called, even if it is also hidden or
    // sand.
    if (box->Has(BoxGimmickType::Lock)) {
        co_await CallKeys(box);
    } else if (IBoxGimmick* hidden = box->TryGet(BoxGimmickType::Hidden)) {
        hidden->SetCount(hidden->Count() - 1);
    } else if (box->IsSand()) {
        box->RemoveBox(false, false);
    } else {
        co_await PullCats(box, part);
    }
    if (!_play.IsCurrent())
        co_return Main::Object().Destroy(this);
    Finish(box);
}

Task<> ChuruObject::PullCats(Box* box, BoxPart* part) {
    // Taken once for all the cats, which is sound only while the box stays put; its drag input is
    // off during the effect.
    _targetPosition = part->Object->GetNode().WorldPosition();
    std::vector<Cat*> cats = Main::Cat().GetClosestCats(_targetPosition, box->Count(), *box);
    // Every one of them is calmed and shown before any sets off.
    for (Cat* cat : cats) {
        cat->RemoveGimmick(CatGimmickType::Angry);
        cat->RemoveGimmick(CatGimmickType::Hidden);
    }
    // With nobody to call, the treat still takes its usual time, and the division below never sees
    // a size of zero.
    if (cats.empty()) {
        co_await Seconds(kStartsSpread);
        co_return;
    }
    // Three cats set off 0.2 seconds apart, six cats 0.1, so the loop lasts about 0.6 seconds
    // either way.
    const float gap = kStartsSpread / static_cast<float>(cats.size());
    for (Cat* cat : cats) {
        if (!_play.IsCurrent())
            co_return;
        // Not awaited, so that the runs overlap. RunCat lists its cat before its own first wait,
        // and the wait after this loop relies on that list.
        RunCat(cat, part);
        co_await Seconds(gap);
    }
    co_await Until([this] { return _processingCats.empty() || !_play.IsCurrent(); });
}

Task<> ChuruObject::RunCat(Cat* cat, BoxPart* part) {
    _processingCats.push_back(cat);
    cat->IsChurued = true;
    cat->LeaveCarrier();
    // Each way out of RunCat within the same play has to call this, or PullCats would go on
    // waiting for the cat.
    const auto arrived = [this, cat] { std::erase(_processingCats, cat); };
    if (cat->Object) {
        cat->Object->MoveTo(_targetPosition, kRunSeconds, [this, cat, part, arrived] {
            arrived();
            if (cat->EnterBox(part, true))
                Main::Audio().PlaySFX(SFX::Churu);
        });
        co_return;
    }
    // A cat without a view has to be brought out by its spawner before it can run; with no spawner
    // either, it is dropped from the list.
    CatSpawner* spawner = cat->Spawner;
    if (!spawner) {
        arrived();
        co_return;
    }
    spawner->SpawnCat(cat);
    co_await Until([this, spawner] { return !_play.IsCurrent() || !spawner->IsSpawning(); });
    if (!_play.IsCurrent())
        co_return;
    if (!cat->Object) {
        arrived();
        co_return;
    }
    if (cat->Lift())
        cat->Object->SetSortingOrder(kBehindOrder);
    cat->Object->MoveTo(_targetPosition, kRunSeconds, [cat, part, spawner, arrived] {
        arrived();
        spawner->SayonaraCat(cat, part, true);
    });
}

Task<> ChuruObject::CallKeys(Box* box) {
    IBoxGimmick* lock = box->TryGet(BoxGimmickType::Lock);
    // As many keys as the lock still wants set off for this lock, though another of its colour may come first on the
    // board, and each is spent on arrival; the rest stay on their cats, for any other lock of that colour.
    int wanted = lock->Count();
    std::vector<Handle<CatGimmickObject>> flying;
    for (CatKey* key : Main::Cat().GetCatGimmicks<CatKey>()) {
        if (wanted <= 0)
            break;
        // A key without a view is passed over without lowering the count. If the lock wants 2 and
        // three keys fit, the first two fly and the third stays.
        if (key->Color() != lock->Color() || !key->GimmickObject())
            continue;
        flying.emplace_back(key->GimmickObject());
        --wanted;
        key->CallTo(lock);
    }
    // A key is done when its view is gone or inactive. If no key set off, the condition holds at
    // once.
    co_await Until([&] {
        return std::ranges::all_of(
            flying, [](const Handle<CatGimmickObject>& view) { return !view || !view->GetNode().IsActive(); });
    });
}

void ChuruObject::Finish(Box* box) {
    if (box->Object)
        box->Object->SetCollider(true);
    // ReleaseInput gets its own copy of _play because this object is destroyed two lines further
    // on. The button comes back now, the pointer only after the box has emptied.
    Main::StartRoutine(ReleaseInput(_play, box));
    SetItemButtonActive(ItemType::Churu, true);
    Main::Object().Destroy(this);
}

void ChuruObject::OnRelease() {
    _sequence.Kill();
    _processingCats.clear();
    PieceView::OnRelease();
}

} // namespace wf
