#include "stage/boosters/balloon_object.h"

#include "board/box/box_manager.h"
#include "board/box/box_part.h"
#include "board/box/box_part_object.h"
#include "board/input/input_controller.h"
#include "core/audio/audio_manager.h"
#include "gimmicks/cat/cat.h"
#include "gimmicks/cat/cat_object.h"
#include "stage/boosters/booster_effect.h"

namespace wf {
namespace {

constexpr float kLegSeconds = 0.5f;
/// After the drop, the pointer waits a little longer for the cat to land.
constexpr float kSettleSeconds = 0.5f;

Task<> AllowInputAfterDrop(StagePlay play) {
    co_await Seconds(kSettleSeconds);
    if (play.IsCurrent())
        InputController::UsingItem = false;
}

} // namespace

void BalloonObject::Set(Cat* cat) {
    _play = StagePlay();
    // A carried cat is set down first, so that it is the balloon's alone.
    cat->LeaveCarrier();
    _targetPosition = cat->Object->GetNode().WorldPosition();
    _home = cat->Object->GetNode().Parent();
    PlaceOnBoard(Vec2(0));
    GetNode().SetRotation(0);
    GetNode().SetScale(Vec2(1));
    SetItemButtonActive(ItemType::Balloon, false);
    // Once it is in the air its temper no longer counts.
    cat->RemoveGimmick(CatGimmickType::Angry);
    Fly(cat);
}

Task<> BalloonObject::Fly(Cat* cat) {
    BoxPart* part = Main::Box().GetClosestBoxPart(_targetPosition, *cat);
    if (!part) {
        SetItemButtonActive(ItemType::Balloon, true);
        InputController::UsingItem = false;
        Main::Object().Destroy(this);
        co_return;
    }
    Node& node = GetNode();
    _sequence.Kill();
    _sequence = node.TweenMove(_targetPosition, kLegSeconds, Space::World).SetEase(Ease::OutQuad);
    co_await _sequence;
    if (!_play.IsCurrent())
        co_return Main::Object().Destroy(this);
    Main::Audio().PlaySFX(SFX::BalloonCatch);
    if (cat->Object)
        cat->Object->GetNode().SetParent(&node, Space::World);
    _sequence =
        node.TweenMove(part->Object->GetNode().WorldPosition(), kLegSeconds, Space::World).SetEase(Ease::OutQuad);
    co_await _sequence;
    if (!_play.IsCurrent())
        co_return Main::Object().Destroy(this);

    Main::Audio().PlaySFX(SFX::BalloonDrop);
    if (!cat->Object || !cat->EnterBox(part, false))
        SendHome(cat);
    SetItemButtonActive(ItemType::Balloon, true);
    Main::StartRoutine(AllowInputAfterDrop(_play));
    Main::Object().Destroy(this);
}

void BalloonObject::SendHome(Cat* cat) {
    if (!cat->Object)
        return;
    CatObject& view = *cat->Object;
    view.GetNode().SetParent(_home.Get(), Space::World);
    view.MoveTo(_targetPosition, kLegSeconds, {});
}

void BalloonObject::OnRelease() {
    _sequence.Kill();
    // A cat still hanging from it when the stage ends goes with the stage, not with the balloon's pool.
    for (CatObject* cat : GetNode().FindAll<CatObject>())
        cat->GetNode().SetParent(_home.Get(), Space::World);
    PieceView::OnRelease();
}

} // namespace wf
