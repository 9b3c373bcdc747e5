/*
 * Hangs a gimmick's view on its cat's view and lets it follow the count.
 */
#include "gimmicks/cat_gimmicks/cat_gimmick_object.h"

#include "gimmicks/cat/cat.h"
#include "gimmicks/cat/cat_object.h"

namespace wf {

void CatGimmickObject::Bind(CatGimmickBase* gimmick) {
    // This comes first, because Cat() on the next line reads it.
    _gimmick = gimmick;
    PlaceUnder(Cat()->Object->GetNode());
    FollowCount(gimmick->Count(), gimmick->OnCountChanged);
    Show(true);
}

} // namespace wf
