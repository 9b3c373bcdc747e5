/*
 * Puts a cheese cover in the gimmick's colour and the box's shape over it, and bursts into crumbs
 * on removal.
 */
#include "gimmicks/box_gimmicks/covers/box_mice.h"

#include "board/board_art.h"
#include "board/box/box.h"
#include "board/nanno_katachi.h"

namespace wf {

void BoxMice::GenerateNewObject() {
    _gimmickObject = MakeView<BoxMiceObject>(this);
}

void BoxMiceObject::Set(BoxMice* mice) {
    Bind(mice);
    SetSprite("Lock", BoardArt::CheeseCover(mice->Color(), KatachiKey()));
    // Placed by the box's cells, while the cover stays at the centre where Bind hung it.
    GetNode().Need("Cheese").SetWorldPosition(NannoKatachi::GetDynamitePosition(Box()->GetIndexes()));
}

void BoxMiceObject::Destroy() {
    Burst(BoardArt::kCheeseCrumbs);
    BoxGimmickObject::Destroy();
}

} // namespace wf
