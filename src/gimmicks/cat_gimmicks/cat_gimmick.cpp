/*
 * Passes a new count to the listeners, and ends the gimmick at zero or below.
 */
#include "gimmicks/cat_gimmicks/cat_gimmick.h"

#include "gimmicks/cat/cat.h"

namespace wf {

void CatGimmickBase::SetCount(int count) {
    _data.Count = count;
    // Listeners hear of the last count, too, while the gimmick is still on its cat.
    OnCountChanged(count);
    if (count <= 0)
        _cat->RemoveGimmick(this);
}

} // namespace wf
