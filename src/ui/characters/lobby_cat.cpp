/*
 * Chooses the lobby cat's clips and answers taps with a new idle and, now and then, particles.
 */
#include "ui/characters/lobby_cat.h"

#include "engine/base/random.h"
#include "engine/particles/particles.h"

namespace wf {

void LobbyCatSpineController::PlayLandingAnimation(Action onComplete) {
    PlayRandom(LandAnimations, false, 1, [this, onComplete = std::move(onComplete)] {
        // Idling starts before the caller's callback, so a clip the callback starts isn't replaced
        // by the idle.
        PlayIdleAnimation();
        if (onComplete)
            onComplete();
    });
}

void LobbyCatSpineController::PlayTouchIdleAnimation() {
    std::vector<std::string_view> others(IdleAnimations.begin(), IdleAnimations.end());
    // While one of the four idles plays, three remain to choose from. During a landing nothing
    // matches and all four stay.
    std::erase(others, GetSkeleton().CurrentClip());
    PlayRandom(others, true);
}

void SpineCatTouchHandler::SetParticle(Particles* particle) {
    _uiParticle = particle;
}

void SpineCatTouchHandler::OnPointerClick(const PointerEvent& event) {
    GetNode().Need<LobbyCatSpineController>().PlayTouchIdleAnimation();
    if (!_uiParticle || Random::Effects().Range(0, 4) != 0)
        return;
    Node& node = _uiParticle->GetNode();
    // The tap arrives in screen coordinates, but the node is placed within its parent, so the
    // point is converted first.
    node.SetPosition(ScreenToLocal(*node.Parent(), event.position));
    _uiParticle->Play();
}

} // namespace wf
