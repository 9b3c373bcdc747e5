/*
 * Plays one blast at a board position turned into a screen position, and raises Boom once it is
 * over.
 */
#include "gimmicks/box_gimmicks/countdowns/ui_fire.h"

#include "core/main.h"
#include "engine/particles/particles.h"
#include "engine/render/camera.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

constexpr float kLingerSeconds = 0.5f;

} // namespace

void UI_Fire::Set(Vec2 worldPosition) {
    // Listeners from an earlier use would otherwise hear this blast too.
    Boom.Clear();
    Explode(Camera::MainView().Point(worldPosition));
}

Task<> UI_Fire::Explode(Vec2 screenPosition) {
    Particles* blast = Need<Particles>("Bomb-ffect");
    blast->GetNode().SetWorldPosition(screenPosition);
    blast->Play();
    // A blast of 1.5 seconds makes a wait of 2.
    co_await Seconds(blast->Duration() + kLingerSeconds);
    Main::UI().Destroy(this);
    Boom();
}

} // namespace wf
