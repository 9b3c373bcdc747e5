#include "gimmicks/cat_gimmicks/traits/cat_frozen.h"

#include "board/input/input_controller.h"

namespace wf {

void CatFrozen::GenerateNewObject() {
    _gimmickObject = MakeView<CatFrozenObject>(this);
}

void CatFrozen::OnRemoved() {
    CatGimmickBase::OnRemoved();
    if (auto* view = View<CatFrozenObject>())
        view->Destroy();
    // The box in hand may take the cat without being let go first.
    InputController::RefreshSelection();
}

void CatFrozenObject::Destroy() {
    ShatterIce();
    Main::Object().Destroy(this);
}

} // namespace wf
