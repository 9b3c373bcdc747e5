/*
 * Carries a gimmick's count through to its removal: SetCount announces it, and at zero or below
 * OnCountRunOut takes the gimmick off its box unless a subclass overrides that.
 */
#include "gimmicks/box_gimmicks/box_gimmick.h"

#include "board/box/box.h"
#include "board/box/box_part.h"
#include "board/cell/cell.h"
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
    if (_gimmickObject)
        _gimmickObject->Destroy();
}

CellValues BoxGimmickBase::MovedWithBox(CellValues entries) const {
    const std::vector<BoxPart*>& parts = _box->GetParts();
    if (!parts.empty() && parts.front()->Cell) {
        // Entries shift as far as the first part has moved: from home (1, 1) to (3, 1), an entry
        // at (2, 1) becomes (4, 1).
        for (CellValue& entry : entries)
            entry.Cell += parts.front()->Cell->Index - parts.front()->HomeIndex;
    }
    return entries;
}

} // namespace wf
