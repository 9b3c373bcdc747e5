/*
 * Gives the cat's view the mouse character when the gimmick's view is set up, and plays a sound
 * when the gimmick goes.
 */
#include "gimmicks/cat_gimmicks/traits/cat_mice.h"

#include "board/board_art.h"
#include "core/audio/audio_manager.h"
#include "gimmicks/cat/cat.h"
#include "gimmicks/cat/cat_object.h"

namespace wf {

void CatMice::GenerateNewObject() {
    _gimmickObject = MakeView<CatMiceObject>(this);
}

void CatMice::OnRemoved() {
    CatGimmickBase::OnRemoved();
    if (_gimmickObject) {
        Main::Audio().PlaySFX(SFX::Mice);
        Main::Object().Destroy(_gimmickObject);
    }
}

void CatMiceObject::Set(CatMice* mice) {
    // Bind has to come first, because Cat() goes through the gimmick that it stores.
    Bind(mice);
    Cat()->Object->ChangeSpineCharacter(BoardArt::kMouseCatRig, mice->Color());
}

} // namespace wf
