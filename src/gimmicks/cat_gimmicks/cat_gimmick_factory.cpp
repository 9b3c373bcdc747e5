// The list of cat gimmicks.
#include "board/board_manager.h"
#include "core/main.h"
#include "gimmicks/cat_gimmicks/cat_gimmick.h"

namespace wf {

ICatGimmick* CreateCatGimmick(Cat* cat, const CatGimmickData& data) {
    if (data.Type == CatGimmickType::None || NameOf(data.Type).empty())
        return nullptr;
    // PENDING(gimmicks): switch on data.Type and make each gimmick's own class.
    return Main::Board().Create<CatGimmickBase>(cat, data);
}

} // namespace wf
