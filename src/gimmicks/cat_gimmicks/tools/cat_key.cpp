/*
 * Sends a key from its cat to a lock and takes one off that lock's count. The model only picks the
 * lock; from then on the view flies, unlocks and destroys itself.
 */
#include "gimmicks/cat_gimmicks/tools/cat_key.h"

#include "board/board_art.h"
#include "board/box/box_manager.h"
#include "core/audio/audio_manager.h"
#include "gimmicks/box_gimmicks/box_gimmick_object.h"
#include "gimmicks/cat/cat.h"

namespace wf {
namespace {

constexpr Vec2 kBesideTheKeyhole{-0.25f, 0.05f};

} // namespace

void CatKey::GenerateNewObject() {
    _gimmickObject = MakeView<CatKeyObject>(this);
}

void CatKey::OnRemoved() {
    CatGimmickBase::OnRemoved();
    if (auto* view = View<CatKeyObject>())
        view->MoveToLock(_calledTo ? _calledTo : Main::Box().GetLock(Color()));
}

void CatKey::CallTo(IBoxGimmick* lock) {
    // Noted before the removal, because OnRemoved reads it to choose between this lock and the
    // first of the colour.
    _calledTo = lock;
    Cat()->RemoveGimmick(this);
}

void CatKeyObject::Set(CatGimmickBase* key) {
    Bind(key);
    SetSprite("Key", BoardArt::Key(key->Color()));
}

void CatKeyObject::MoveToLock(IBoxGimmick* lock) {
    if (lock && lock->GimmickObject()) {
        FlyTo(lock->GimmickObject()->GetNode().LocalToWorld(kBesideTheKeyhole)).OnComplete([this, lock] {
            Unlock(lock);
        });
        return;
    }
    Main::Audio().PlaySFX(SFX::KeyUnlock00);
    Main::Object().Destroy(this);
}

void CatKeyObject::Unlock(IBoxGimmick* lock) {
    // A lock that has lost its view during the flight is done with, so the key sets off for the
    // next one, or is destroyed if there is none.
    if (!lock->GimmickObject())
        return MoveToLock(Main::Box().GetLock(Gimmick()->Color()));
    // The sound is chosen before the count goes down: at 1 this key is the last one needed, while
    // at 3 it leaves 2 and the other sound plays.
    Main::Audio().PlaySFX(lock->Count() == 1 ? SFX::KeyUnlock01 : SFX::KeyUnlock00);
    lock->SetCount(lock->Count() - 1);
    Main::Object().Destroy(this);
}

} // namespace wf
