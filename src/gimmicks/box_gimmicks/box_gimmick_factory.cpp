// The list of box gimmicks.
#include "board/board_manager.h"
#include "gimmicks/box_gimmicks/countdowns/box_dynamite.h"
#include "gimmicks/box_gimmicks/countdowns/box_hidden.h"
#include "gimmicks/box_gimmicks/countdowns/box_ice.h"
#include "gimmicks/box_gimmicks/covers/box_layer.h"
#include "gimmicks/box_gimmicks/covers/box_lock.h"
#include "gimmicks/box_gimmicks/covers/box_mice.h"
#include "gimmicks/box_gimmicks/fittings/box_axis_lock.h"
#include "gimmicks/box_gimmicks/fittings/box_butterfly.h"
#include "gimmicks/box_gimmicks/fittings/box_carrier.h"
#include "gimmicks/box_gimmicks/fittings/box_cat_gate.h"
#include "gimmicks/box_gimmicks/obstacles/box_permanent_hole.h"
#include "gimmicks/box_gimmicks/obstacles/box_sand.h"

namespace wf {

// The type picks the class, and only the members that its constructor takes are handed over.
// Whatever else is set in the data is dropped here. The model comes back without a view, which
// GenerateNewObject makes later.
IBoxGimmick* CreateBoxGimmick(Box* box, const BoxGimmickData& data) {
    BoardManager& stage = Main::Board();
    switch (data.Type) {
        // clang-format off
    case BoxGimmickType::AxisLock:      return stage.Create<BoxAxisLock>(box, data.Orientation);
    case BoxGimmickType::Layer:         return stage.Create<BoxLayer>(box, data.Color, data.Count);
    case BoxGimmickType::Lock:          return stage.Create<BoxLock>(box, data.Color, data.Count);
    case BoxGimmickType::Butterfly:     return stage.Create<BoxButterfly>(box);
    case BoxGimmickType::Ice:           return stage.Create<BoxIce>(box, data.Count);
    case BoxGimmickType::Sand:          return stage.Create<BoxSand>(box);
    // In this list each Value is a bit mask of sides, so one entry can close several sides of a
    // cell.
    case BoxGimmickType::CatGate:       return stage.Create<BoxCatGate>(box, data.CatGates);
    case BoxGimmickType::Hidden:        return stage.Create<BoxHidden>(box, data.Count);
    case BoxGimmickType::Dynamite:      return stage.Create<BoxDynamite>(box, data.Count);
    case BoxGimmickType::SandLock:      return stage.Create<BoxSandLock>(box);
    case BoxGimmickType::PermanentHole: return stage.Create<BoxPermanentHole>(box);
    // Here Value is a single side rather than a mask. The whole list goes along, but the carrier
    // places its platform by the first entry.
    case BoxGimmickType::Carrier:       return stage.Create<BoxCarrier>(box, data.Carriers);
    case BoxGimmickType::Mice:          return stage.Create<BoxMice>(box, data.Color);
    // Unlike AxisLock, this one needs the count as well: with 3, the third SetCount that lowers it
    // by one reaches zero and takes the lock off.
    case BoxGimmickType::CountAxisLock: return stage.Create<BoxCountAxisLock>(box, data.Orientation, data.Count);
    // A type added to the enumeration but not to this switch also ends here, so a caller has to be
    // ready for null.
    default:                            return nullptr;
        // clang-format on
    }
}

} // namespace wf
