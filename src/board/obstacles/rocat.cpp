/*
 * Ties a landing block to its cell and to the board, and makes its view on request. The
 * constructor registers the block in both places, while Destroy takes it off the board.
 */
#include "board/obstacles/rocat.h"

#include "board/board_manager.h"
#include "board/cell/cell.h"
#include "board/obstacles/rocat_object.h"
#include "core/audio/audio_manager.h"

namespace wf {

Rocat::Rocat(wf::Cell* cell, ColorType color) : Cell(cell), Color(color) {
    cell->Rocat = this;
    Main::Board().Add(this);
}

void Rocat::GenerateObject() {
    Object = Main::Object().Instantiate<RocatObject>();
    Object->Set(this);
}

RocatData Rocat::GetData() const {
    return {.Cell = Cell->Index, .Color = Color};
}

void Rocat::Destroy() {
    Main::Audio().PlaySFX(SFX::Rocat02);
    Main::Board().Remove(this, true);
}

} // namespace wf
