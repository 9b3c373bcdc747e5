/*
 * Turns the gimmick's count into an extra-time item that sets out from where the cat's stopwatch
 * is on the screen.
 */
#include "gimmicks/cat_gimmicks/traits/cat_extra_time.h"

#include "core/time/time_manager.h"
#include "engine/render/camera.h"
#include "ui/rewards/item_util.h"

namespace wf {

void CatExtraTime::GenerateNewObject() {
    _gimmickObject = MakeView<CatExtraTimeObject>(this);
}

void CatExtraTime::OnRemoved() {
    CatGimmickBase::OnRemoved();
    if (auto* view = View<CatExtraTimeObject>())
        view->MoveToTimerIcon();
}

void CatExtraTimeObject::MoveToTimerIcon() {
    Main::Time().IsTimerFlying = true;
    // The position is read while the view is still in place, and turned from a world position into
    // a point of the main view.
    ItemUtil::SaveWithItemsData({CollectorItemType::ExtraTime, Gimmick()->Count()},
                                Camera::MainView().Point(GetNode().WorldPosition()));
    Main::Object().Destroy(this);
}

} // namespace wf
