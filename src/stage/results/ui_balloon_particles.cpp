/*
 * Builds a shuffled list of bursts and plays them at a fixed interval from a task, which starts
 * when the node is enabled and stops when it is disabled.
 */
#include "stage/results/ui_balloon_particles.h"

#include "engine/base/random.h"
#include "engine/particles/particles.h"
#include "engine/scene/attributes.h"

namespace wf {
namespace {

constexpr float kBoomInterval = 0.1f;

} // namespace

void UI_BalloonParticles::Configure(const Attributes& attributes) {
    attributes.Read("booms", _booms);
}

void UI_BalloonParticles::Initialize() {
    _colors = {Need<Particles>("BoomBlue"), Need<Particles>("BoomGreen"), Need<Particles>("BoomRed")};
}

void UI_BalloonParticles::OnEnable() {
    if (_booms > 0)
        _playing = PlayParticleBoom(_booms);
}

Task<> UI_BalloonParticles::PlayParticleBoom(int repeat) {
    std::vector<Particles*> booms = _colors;
    // For 5, two random picks join the three colours; for 2, all three still burst, as the list is
    // never cut.
    while (std::ssize(booms) < repeat)
        booms.push_back(Random::Effects().Pick(_colors));
    Random::Effects().Shuffle(booms);
    for (Particles* boom : booms) {
        boom->Play();
        co_await Seconds(kBoomInterval);
    }
}

} // namespace wf
