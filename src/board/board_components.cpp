/*
 * Names the board's component types to the templates in one place, in four calls that differ only
 * in the family of pieces they list: board and cells, blocks, boxes with their groups, and
 * obstacles. The list is written out by hand, so a type added to one of these families stays
 * unknown to the templates until it is named in such a call.
 */
#include "board/board_components.h"

#include "board/block/fur_ball_object.h"
#include "board/block/lift_object.h"
#include "board/block/spawner_collider.h"
#include "board/block/tower_object.h"
#include "board/block/wall_object.h"
#include "board/board_object.h"
#include "board/box/box_object.h"
#include "board/box/box_part_object.h"
#include "board/cell/cell_object.h"
#include "board/group/box_group_object.h"
#include "board/group/kesha_object.h"
#include "board/group/kesha_particles.h"
#include "board/obstacles/arrow_craft_object.h"
#include "board/obstacles/barricade_object.h"
#include "board/obstacles/rocat_object.h"
#include "board/obstacles/scratcher_object.h"
#include "board/obstacles/tile_part_object.h"
#include "engine/scene/templates.h"

namespace wf {

void RegisterBoardComponents() {
    Templates::Register<BoardObject, CellObject, ColorPathCollider>();
    Templates::Register<WallObject, WallPieceObject, LiftObject, FurBallObject, TowerObject, SpawnerCollider>();
    Templates::Register<BoxObject, BoxPartObject, BoxGroupObject, KeshaObject, KeshaParticles>();
    Templates::Register<ScratcherObject, ArrowCraftObject, TilePartObject, BarricadeObject, BarricadeElementObject,
                        RocatObject>();
}

} // namespace wf
