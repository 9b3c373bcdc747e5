/*
 * Lays a cover cut to the box's shape over it, with the count on top, and ends in a puff when the
 * gimmick is removed.
 */
#include "gimmicks/box_gimmicks/countdowns/box_hidden.h"

#include "board/board_art.h"
#include "board/box/box.h"
#include "board/box/box_object.h"
#include "board/nanno_katachi.h"
#include "engine/render/canvas.h"

namespace wf {

void BoxHidden::GenerateNewObject() {
    _gimmickObject = MakeView<BoxHiddenObject>(this);
}

void BoxHiddenObject::FindChildren() {
    _countCanvas = &GetNode().Need<Canvas>();
    // Saved before ShowCountCanvas can overwrite it, so that there is a key to go back to.
    _originalCanvasSorting = _countCanvas->GetSortKey();
}

void BoxHiddenObject::Set(BoxHidden* hidden) {
    Bind(hidden);
    SetSprite("Cover", BoardArt::HiddenCover(KatachiKey()));
    _countCanvas->GetNode().SetWorldPosition(
        NannoKatachi::GetArrowPosition(Box()->GetIndexes(), Orientation::Horizontal));
    // An earlier use of this view may have left the count under the dim.
    ShowCountCanvas(true);
}

void BoxHiddenObject::Destroy() {
    // Comes before the base call, which gives the view up.
    Burst(BoardArt::kCoverPuff);
    BoxGimmickObject::Destroy();
}

void BoxHiddenObject::ShowCountCanvas(bool show) {
    _countCanvas->SetSortKey(show ? _originalCanvasSorting : SortKey{SortingLayer("Box"), BoxObject::UNDER_DIM});
}

} // namespace wf
