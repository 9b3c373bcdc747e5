// The list of cat gimmicks.
#include "board/board_manager.h"
#include "gimmicks/cat_gimmicks/tools/cat_key.h"
#include "gimmicks/cat_gimmicks/tools/cat_rocat.h"
#include "gimmicks/cat_gimmicks/tools/cat_scissors.h"
#include "gimmicks/cat_gimmicks/tools/cat_scratcher_hand.h"
#include "gimmicks/cat_gimmicks/traits/cat_angry.h"
#include "gimmicks/cat_gimmicks/traits/cat_butterfly.h"
#include "gimmicks/cat_gimmicks/traits/cat_extra_time.h"
#include "gimmicks/cat_gimmicks/traits/cat_frozen.h"
#include "gimmicks/cat_gimmicks/traits/cat_hidden.h"
#include "gimmicks/cat_gimmicks/traits/cat_mice.h"

namespace wf {

// Each case hands on just the member that its type uses: the colour for keys, scissors, rockets
// and mice, the count for angry, frozen and extra-time cats, and nothing for the rest. The
// constructors build their data afresh from that, so a count given with a key is dropped here, and
// GetData will not give it back. A type without a case falls through to null.
ICatGimmick* CreateCatGimmick(Cat* cat, const CatGimmickData& data) {
    BoardManager& stage = Main::Board();
    switch (data.Type) {
        // clang-format off
    case CatGimmickType::Key:           return stage.Create<CatKey>(cat, data.Color);
    case CatGimmickType::Butterfly:     return stage.Create<CatButterfly>(cat);
    // The count is in seconds here and for ExtraTime, but in collected cats for Frozen: 30 gives
    // this cat half a minute.
    case CatGimmickType::Angry:         return stage.Create<CatAngry>(cat, data.Count);
    case CatGimmickType::ScratcherHand: return stage.Create<CatScratcherHand>(cat);
    case CatGimmickType::Scissors:      return stage.Create<CatScissors>(cat, data.Color);
    case CatGimmickType::Frozen:        return stage.Create<CatFrozen>(cat, data.Count);
    case CatGimmickType::ExtraTime:     return stage.Create<CatExtraTime>(cat, data.Count);
    case CatGimmickType::Hidden:        return stage.Create<CatHidden>(cat);
    case CatGimmickType::Rocat:         return stage.Create<CatRocat>(cat, data.Color);
    case CatGimmickType::Mice:          return stage.Create<CatMice>(cat, data.Color);
    default:                            return nullptr;
        // clang-format on
    }
}

} // namespace wf
