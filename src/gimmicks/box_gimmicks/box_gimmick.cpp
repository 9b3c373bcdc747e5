#include "gimmicks/box_gimmicks/box_gimmick.h"

#include "board/box/box.h"
#include "gimmicks/box_gimmicks/box_gimmick_object.h"

namespace wf {

void BoxGimmickBase::SetCount(int count) {
    _data.Count = count;
    OnCountChanged(count);
    if (count <= 0)
        OnCountRunOut();
}

void BoxGimmickBase::OnCountRunOut() {
    _box->RemoveGimmick(this);
}

void BoxGimmickBase::OnRemoved() {
    OnGimmickRemoved(this);
    Main::Object().Destroy(_gimmickObject);
}

} // namespace wf
