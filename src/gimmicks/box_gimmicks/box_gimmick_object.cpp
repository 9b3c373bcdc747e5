/*
 * Ties a view to its gimmick, hangs it under the box's node and lets ice overrule what Show is
 * asked.
 */
#include "gimmicks/box_gimmicks/box_gimmick_object.h"

#include "board/box/box.h"
#include "board/box/box_object.h"

namespace wf {

void BoxGimmickObject::Bind(BoxGimmickBase* gimmick) {
    // Stored first, because Box() reads it, and so does Show by way of IsUnderIce.
    _gimmick = gimmick;
    PlaceUnder(Box()->Object->GetNode());
    FollowCount(gimmick->Count(), gimmick->OnCountChanged);
    Show(true);
}

bool BoxGimmickObject::IsUnderIce() const {
    // Ice is exempt, or it would hide itself too.
    return _gimmick->Type() != BoxGimmickType::Ice && Box()->Has(BoxGimmickType::Ice);
}

const std::string& BoxGimmickObject::KatachiKey() const {
    return Box()->Object->KatachiKey();
}

void BoxGimmickObject::Show(bool show) {
    GimmickView::Show(show && !IsUnderIce());
}

void BoxGimmickObject::Destroy() {
    Main::Object().Destroy(this);
}

} // namespace wf
