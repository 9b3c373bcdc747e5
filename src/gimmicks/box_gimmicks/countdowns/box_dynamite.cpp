/*
 * Takes dynamite from a burning fuse to a lost stage. A count at zero does not remove the gimmick:
 * it calls Boom on the view, which starts a UI_Fire, and the end of that fire fails the stage if
 * it is still being played.
 */
#include "gimmicks/box_gimmicks/countdowns/box_dynamite.h"

#include "board/box/box.h"
#include "board/nanno_katachi.h"
#include "core/audio/audio_manager.h"
#include "core/stage/game_events.h"
#include "core/stage/stage_state.h"
#include "engine/particles/particles.h"
#include "gimmicks/box_gimmicks/countdowns/ui_fire.h"
#include "ui/screens/ui_manager.h"

namespace wf {

void BoxDynamite::GenerateNewObject() {
    _gimmickObject = MakeView<BoxDynamiteObject>(this);
}

void BoxDynamite::OnCountRunOut() {
    if (auto* view = View<BoxDynamiteObject>())
        view->Boom();
}

void BoxDynamiteObject::FindChildren() {
    _fuse = &GetNode().Need<Particles>("Fuse");
    // Show lights the fuse only during play, so a view made before the start is lit here.
    GameEvents::OnGameStart.Add(this, [this] { _fuse->Play(); });
}

void BoxDynamiteObject::Set(BoxDynamite* dynamite) {
    // Must come before Bind, which calls Show and may light the fuse again.
    _fuse->Stop();
    Bind(dynamite);
    GetNode().SetWorldPosition(NannoKatachi::GetDynamitePosition(Box()->GetIndexes()));
}

void BoxDynamiteObject::Show(bool show) {
    BoxGimmickObject::Show(show);
    if (show && StageState::IsPlaying())
        _fuse->Play();
}

void BoxDynamiteObject::OnCountChanged(int count) {
    // At zero, Boom plays its own sound instead.
    if (count != 0)
        Main::Audio().PlaySFX(SFX::Dynamite);
}

void BoxDynamiteObject::Boom() {
    Main::Audio().PlaySFX(SFX::Bomb);
    UI_Fire* fire = Main::UI().CreateComponent<UI_Fire>();
    // Set clears the listeners of the fire, so ours is added after it.
    fire->Set(GetNode().WorldPosition());
    // The model listens: it outlasts this view, and ends with its stage.
    fire->Boom.Add(Gimmick(), [] { StageState::FailIfPlaying(GameFailureType::DynamiteOver); });
}

} // namespace wf
