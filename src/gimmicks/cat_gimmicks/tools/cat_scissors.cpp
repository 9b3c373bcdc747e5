/*
 * Sends scissors from their cat to a rope of their colour and takes one strand off it. The rope is
 * tested before the flight and again on arrival.
 */
#include "gimmicks/cat_gimmicks/tools/cat_scissors.h"

#include "board/board_art.h"
#include "board/board_manager.h"
#include "core/audio/audio_manager.h"
#include "gimmicks/rope/rope.h"
#include "gimmicks/rope/rope_object.h"

namespace wf {

void CatScissors::GenerateNewObject() {
    _gimmickObject = MakeView<CatScissorsObject>(this);
}

void CatScissors::OnRemoved() {
    CatGimmickBase::OnRemoved();
    if (auto* view = View<CatScissorsObject>())
        view->MoveToScissors(Main::Board().GetRope(Color()));
}

void CatScissorsObject::Set(CatGimmickBase* scissors) {
    Bind(scissors);
    SetSprite("Scissors", BoardArt::Scissors(scissors->Color()));
}

void CatScissorsObject::MoveToScissors(Rope* rope) {
    if (rope && rope->CanBeCut())
        FlyTo(rope->Object->GetNode().WorldPosition()).OnComplete([this, rope] { Cut(rope); });
    else
        Main::Object().Destroy(this);
}

void CatScissorsObject::Cut(Rope* rope) {
    // Another pair may have finished this rope during the flight. MoveToScissors tests the next
    // rope as well and destroys the scissors if that cannot be cut, so they never circle over a
    // spent one.
    if (!rope->CanBeCut())
        return MoveToScissors(Main::Board().GetRope(Gimmick()->Color()));
    Main::Audio().PlaySFX(SFX::Scissors);
    rope->Object->RemoveOneRope();
    Main::Object().Destroy(this);
}

} // namespace wf
