/*
 * Plays the widget's particles, waits until they are no longer alive and then destroys the widget,
 * or does so at once if it has none.
 */
#include "ui/effects/ui_item_collect_fx.h"

#include "core/main.h"
#include "engine/particles/particles.h"
#include "ui/screens/ui_manager.h"

namespace wf {

void UI_ItemCollect_Fx::PlayAndDestroy() {
    _playing.Stop();
    _playing = Play();
}

Task<> UI_ItemCollect_Fx::Play() {
    if (Particles* particles = Find<Particles>()) {
        particles->Play();
        co_await Until([&] { return !particles->IsAlive(); });
    }
    Main::UI().Destroy(this);
}

} // namespace wf
