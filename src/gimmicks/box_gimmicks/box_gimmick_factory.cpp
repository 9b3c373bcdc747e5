// The list of box gimmicks.
#include "board/board_manager.h"
#include "core/main.h"
#include "gimmicks/box_gimmicks/box_gimmick.h"

namespace wf {

IBoxGimmick* CreateBoxGimmick(Box* box, const BoxGimmickData& data) {
    if (data.Type == BoxGimmickType::None || NameOf(data.Type).empty())
        return nullptr;
    // PENDING(gimmicks): switch on data.Type and make each gimmick's own class.
    return Main::Board().Create<BoxGimmickBase>(box, data);
}

} // namespace wf
