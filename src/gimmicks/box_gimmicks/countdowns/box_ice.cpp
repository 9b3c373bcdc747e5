/*
 * Draws ice in the shape of the box with the count on it, cracks it whenever the count changes and
 * shatters it on removal.
 */
#include "gimmicks/box_gimmicks/countdowns/box_ice.h"

#include "board/board_art.h"
#include "board/box/box.h"
#include "board/nanno_katachi.h"

namespace wf {

void BoxIce::GenerateNewObject() {
    _gimmickObject = MakeView<BoxIceObject>(this);
}

void BoxIceObject::Set(BoxIce* ice) {
    // Comes first, since KatachiKey and Box() go through the gimmick stored here.
    Bind(ice);
    SetSprite("Ice", BoardArt::Ice(KatachiKey()));
    GetNode().Need("Canvas").SetWorldPosition(
        NannoKatachi::GetArrowPosition(Box()->GetIndexes(), Orientation::Horizontal));
}

void BoxIceObject::Destroy() {
    ShatterIce();
    BoxGimmickObject::Destroy();
}

} // namespace wf
