#include "gimmicks/box_gimmicks/box_gimmick_object.h"

#include "board/box/box.h"
#include "board/box/box_object.h"

namespace wf {

void BoxGimmickObject::Bind(IBoxGimmick* gimmick) {
    _gimmick = gimmick;
    PlaceUnder(Box()->Object->GetNode());
    Show(true);
}

bool BoxGimmickObject::IsUnderIce() const {
    return _gimmick->Type() != BoxGimmickType::Ice && Box()->Has(BoxGimmickType::Ice);
}

void BoxGimmickObject::Show(bool show) {
    if (Node* view = GetNode().FindDirect("View"))
        view->SetActive(show && !IsUnderIce());
}

} // namespace wf
