/*
 * Swaps the rocket on the cat for flying ones, one for each block that the board gives for its
 * colour. Three blocks mean three rockets, and none means just the sound.
 */
#include "gimmicks/cat_gimmicks/tools/cat_rocat.h"

#include "board/board_art.h"
#include "board/board_manager.h"
#include "core/audio/audio_manager.h"
#include "gimmicks/cat_gimmicks/tools/rocat_fly.h"

namespace wf {

void CatRocat::GenerateNewObject() {
    _gimmickObject = MakeView<CatRocatObject>(this);
}

void CatRocat::OnRemoved() {
    CatGimmickBase::OnRemoved();
    if (auto* view = View<CatRocatObject>()) {
        Main::Audio().PlaySFX(SFX::Rocat01);
        // The rockets start from this view's position, so they are launched before it is
        // destroyed.
        view->GenerateRocatFly();
        Main::Object().Destroy(view);
    }
}

void CatRocatObject::Set(CatRocat* rocat) {
    Bind(rocat);
    SetSprite("Rocket", BoardArt::Rocat(rocat->Color()));
}

void CatRocatObject::GenerateRocatFly() const {
    // No launch is awaited, so one rocket does not wait for another to land.
    for (Rocat* block : Main::Board().GetRocats(Gimmick()->Color()))
        Main::Object().Instantiate<RocatFlyObject>()->LaunchStart(GetNode().WorldPosition(), block);
}

} // namespace wf
