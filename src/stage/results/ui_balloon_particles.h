// Balloons that burst one after another, in any order.
#pragma once

#include "engine/routine/task.h"
#include "ui/base/ui.h"

namespace wf {

class Particles;

/// Attribute: booms (so many burst whenever it is shown).
class UI_BalloonParticles final : public UI {
public:
    /// Each colour once, and any of them again for a `repeat` above three.
    Task<> PlayParticleBoom(int repeat);

private:
    void Configure(const Attributes& attributes) override;
    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override { _playing.Stop(); }

    std::vector<Particles*> _colors;
    int _booms = 0;
    Task<> _playing;
};

} // namespace wf
