/*
 * Turns a box into an obstacle on the spot when its count reaches zero. The drag, the group and
 * the controller are dealt with in that one call, so the box is fixed at once; only the lid is
 * late, because the view's coroutine waits before it shuts it. The flag _isFixed goes one way and
 * keeps a second zero from repeating the work or the report.
 */
#include "gimmicks/box_gimmicks/obstacles/box_permanent_hole.h"

#include "board/board_art.h"
#include "board/box/box_manager.h"
#include "board/box/box_object.h"
#include "board/box/box_part.h"
#include "board/group/box_group.h"
#include "board/input/input_controller.h"
#include "core/audio/audio_manager.h"

namespace wf {
namespace {

constexpr float kShutDelay = 0.4f;

} // namespace

void BoxPermanentHole::GenerateNewObject() {
    _gimmickObject = MakeView<BoxPermanentHoleObject>(this);
}

bool BoxPermanentHole::OnBoxCountZero() {
    // The exchange sets the flag before the work starts, so a repeated call skips it and still
    // returns true.
    if (!std::exchange(_isFixed, true)) {
        FixAsObstacle();
        Main::Box().NotifyBoxCleared();
    }
    return true;
}

void BoxPermanentHole::FixAsObstacle() {
    wf::Box* box = Box();
    // Without a view nothing is fixed here, but the caller still reports the box as cleared.
    if (!box->Object)
        return;
    if (InputController::IsDragging(*box))
        InputController::ResetCurrentBox();
    box->Object->SnapToCells();
    // A clasp would let the other box drag it away.
    if (box->Group)
        box->Group->Split(box);
    box->Object->RemoveController();
    for (BoxPart* part : box->GetParts())
        part->SetTargetCell(nullptr);
    View<BoxPermanentHoleObject>()->OnFixed();
}

void BoxPermanentHoleObject::Set(BoxPermanentHole* hole) {
    Bind(hole);
    ShowLid(false);
}

Task<> BoxPermanentHoleObject::OnFixed() {
    co_await Seconds(kShutDelay);
    Main::Audio().PlaySFX(SFX::Permanent);
    Burst(BoardArt::kCoverPuff);
    ShowLid(true);
    Box()->Object->SetCountText(false);
}

void BoxPermanentHoleObject::ShowLid(bool isShut) const {
    SetSprite("PermanentFrame", BoardArt::PermanentHoleFrame(KatachiKey(), isShut));
    SetSprite("LightLine", BoardArt::PermanentHoleLight(KatachiKey())).SetActive(!isShut);
    SetSprite("Inner", BoardArt::PermanentHoleInner(KatachiKey())).SetActive(isShut);
}

} // namespace wf
