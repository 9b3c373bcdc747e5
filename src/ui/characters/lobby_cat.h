// The cat on the lobby's cushion: it lands, idles, and likes to be tapped.
#pragma once

#include "engine/widgets/pointer/pointer.h"
#include "ui/characters/spine_controller.h"

namespace wf {

class Particles;

class LobbyCatSpineController final : public SpineController {
public:
    static constexpr std::array<std::string_view, 3> LandAnimations{"G_Land_01", "G_Land_02", "G_Land_03"};
    static constexpr std::array<std::string_view, 4> IdleAnimations{"A_stand_idle1", "A_stand_idle2", "A_stand_idle3",
                                                                    "A_stand_idle4"};

    void PlayLandingAnimation(Action onComplete = nullptr);
    void PlayIdleAnimation() { PlayRandom(IdleAnimations, true); }
    /// Any idle but the one that is playing.
    void PlayTouchIdleAnimation();
};

/// On the cat's node, with a graphic on or below that to catch the tap.
class SpineCatTouchHandler final : public Component, public IPressHandler {
public:
    /// Plays where the cat was touched, one time in four.
    void SetParticle(Particles* particle);

private:
    void OnPointerClick(const PointerEvent& event) override;

    Handle<Particles> _uiParticle;
};

} // namespace wf
