/*
 * Gives both axis locks one way to place their fishbone, by the box's cells and the lock's
 * orientation. The counted one differs in its sprites and in the sound and burst of its removal.
 */
#include "gimmicks/box_gimmicks/fittings/box_axis_lock.h"

#include "board/board_art.h"
#include "board/box/box.h"
#include "board/nanno_katachi.h"
#include "core/audio/audio_manager.h"

namespace wf {

void BoxAxisLock::GenerateNewObject() {
    _gimmickObject = MakeView<BoxAxisLockObject>(this);
}

void BoxCountAxisLock::GenerateNewObject() {
    _gimmickObject = MakeView<BoxCountAxisLockObject>(this);
}

void BoxAxisLockObject::Set(BoxGimmickBase* axisLock) {
    Bind(axisLock);
    const std::vector<Vec2i> cells = Box()->GetIndexes();
    GetNode().SetWorldPosition(NannoKatachi::GetArrowPosition(cells, axisLock->Orientation()));
    // SpritePrefix is virtual, so the counted view needs no Set of its own.
    SetSprite("Fishbone", NannoKatachi::GetFishboneKey(SpritePrefix(), cells, axisLock->Orientation()));
}

void BoxCountAxisLockObject::Destroy() {
    Main::Audio().PlaySFX(SFX::CountAxisLock);
    Burst(BoardArt::kCoverPuff);
    BoxGimmickObject::Destroy();
}

} // namespace wf
