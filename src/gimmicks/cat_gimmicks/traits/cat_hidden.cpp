/*
 * Plays a sound and refreshes the cat's skin, now that the gimmick is off its list.
 */
#include "gimmicks/cat_gimmicks/traits/cat_hidden.h"

#include "core/audio/audio_manager.h"
#include "gimmicks/cat/cat.h"
#include "gimmicks/cat/cat_object.h"

namespace wf {

void CatHidden::OnRemoved() {
    CatGimmickBase::OnRemoved();
    Main::Audio().PlaySFX(SFX::HiddenCat);
    if (Cat()->Object)
        Cat()->Object->RefreshSkin();
}

} // namespace wf
