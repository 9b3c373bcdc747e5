/*
 * Hangs the board's view in the active scene, at the board's centre.
 */
#include "board/board_object.h"

#include "board/board.h"
#include "engine/scene/world.h"

namespace wf {

void BoardObject::Set(const Board* board) {
    PlaceAt(World::ActiveScene(), board->Center());
}

} // namespace wf
