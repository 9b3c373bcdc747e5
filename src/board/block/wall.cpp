/*
 * Creates the wall's view and hands this wall to it.
 */
#include "board/block/wall.h"

#include "board/block/wall_object.h"

namespace wf {

void Wall::GenerateObject() {
    Main::Object().Instantiate<WallObject>()->Set(this);
}

} // namespace wf
