#include "gimmicks/cat_gimmicks/cat_gimmick_object.h"

#include "gimmicks/cat/cat.h"
#include "gimmicks/cat/cat_object.h"

namespace wf {

void CatGimmickObject::Bind(ICatGimmick* gimmick) {
    _gimmick = gimmick;
    PlaceUnder(Cat()->Object->GetNode());
    Show(true);
}

void CatGimmickObject::Show(bool show) {
    if (Node* view = GetNode().FindDirect("View"))
        view->SetActive(show);
}

} // namespace wf
