/*
 * Shows a landing block on the board. SetView reads the colour from the model at each call, so it
 * can be called again after the colour changes.
 */
#include "board/obstacles/rocat_object.h"

#include "board/board_art.h"
#include "board/cell/cell.h"
#include "board/obstacles/rocat.h"
#include "engine/render/sprite_renderer.h"

namespace wf {

void RocatObject::Set(wf::Rocat* rocat) {
    _rocat = rocat;
    PlaceOnBoard(rocat->Cell->Position);
    SetView();
}

void RocatObject::SetView() {
    GetNode().Need<SpriteRenderer>().SetSprite(SpriteNamed(BoardArt::RocatBlock(_rocat->Color)));
}

} // namespace wf
