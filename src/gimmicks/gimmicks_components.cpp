/*
 * Names the view classes of cats, their gimmicks, box gimmicks and ropes to the template registry,
 * all in one call. The models are not listed; those of cat gimmicks, for one, are made by
 * CreateCatGimmick.
 */
#include "gimmicks/gimmicks_components.h"

#include "engine/scene/templates.h"
#include "gimmicks/box_gimmicks/countdowns/box_dynamite.h"
#include "gimmicks/box_gimmicks/countdowns/box_hidden.h"
#include "gimmicks/box_gimmicks/countdowns/box_ice.h"
#include "gimmicks/box_gimmicks/countdowns/ui_fire.h"
#include "gimmicks/box_gimmicks/covers/box_layer.h"
#include "gimmicks/box_gimmicks/covers/box_lock.h"
#include "gimmicks/box_gimmicks/covers/box_mice.h"
#include "gimmicks/box_gimmicks/fittings/box_axis_lock.h"
#include "gimmicks/box_gimmicks/fittings/box_butterfly.h"
#include "gimmicks/box_gimmicks/fittings/box_carrier.h"
#include "gimmicks/box_gimmicks/fittings/box_cat_gate.h"
#include "gimmicks/box_gimmicks/fittings/box_cat_gate_part_object.h"
#include "gimmicks/box_gimmicks/obstacles/box_permanent_hole.h"
#include "gimmicks/box_gimmicks/obstacles/box_sand.h"
#include "gimmicks/cat/cat_object.h"
#include "gimmicks/cat_gimmicks/tools/cat_key.h"
#include "gimmicks/cat_gimmicks/tools/cat_rocat.h"
#include "gimmicks/cat_gimmicks/tools/cat_scissors.h"
#include "gimmicks/cat_gimmicks/tools/cat_scratcher_hand.h"
#include "gimmicks/cat_gimmicks/tools/rocat_fly.h"
#include "gimmicks/cat_gimmicks/traits/cat_angry.h"
#include "gimmicks/cat_gimmicks/traits/cat_extra_time.h"
#include "gimmicks/cat_gimmicks/traits/cat_frozen.h"
#include "gimmicks/cat_gimmicks/traits/cat_mice.h"
#include "gimmicks/rope/rope_element_object.h"
#include "gimmicks/rope/rope_object.h"

namespace wf {

// The classes are given as types, so each one needs its header above. A misspelt name stops the
// build, but a class that is left out does not show up here, so a new view has to be added by
// hand.
void RegisterGimmicksComponents() {
    // Butterfly and hidden cats have no entry, because their gimmicks make no view and are only
    // skins. Shared bases such as CatGimmickObject and CatToolObject are left out too, since it is
    // the final classes that MakeView asks for.
    Templates::Register<CatObject, CatAngryObject, CatExtraTimeObject, CatFrozenObject, CatMiceObject>();
    // The first four ride on a cat until it is collected. RocatFlyObject never does:
    // CatRocatObject takes one for each block it fires at.
    Templates::Register<CatKeyObject, CatScissorsObject, CatScratcherHandObject, CatRocatObject, RocatFlyObject>();
    Templates::Register<BoxIceObject, BoxHiddenObject, BoxDynamiteObject, UI_Fire>();
    Templates::Register<BoxLayerObject, BoxLockObject, BoxMiceObject, BoxSandLockObject, BoxPermanentHoleObject>();
    Templates::Register<BoxAxisLockObject, BoxCountAxisLockObject, BoxButterflyObject>();
    Templates::Register<BoxCatGateObject, BoxCatGatePartObject, BoxCarrierObject>();
    Templates::Register<RopeObject, RopeElementObject, RopeColliderObject>();
}

} // namespace wf
