// How the themes of the streak race dress its track. A passed platform of the lava chase sinks into the lava while
// four glows gather into it (Submersion); one of the heaven chase slides away through its cloud and is wiped off with
// a puff (MaskedCushion). The win page's trophy lights up (LightOn). Each drives the floats of its own materials,
// which no other picture shares.
#pragma once

#include "engine/routine/task.h"
#include "events/competitive/competition/ui_competition_roster.h"
#include "ui/base/ui.h"

#include <vector>

namespace wf {

class Particles;
class UI_Image;
class Visual;

/// A smooth curve through keys of (time, value), level at each key.
struct EffectCurve {
    std::vector<Vec2> keys;

    float Evaluate(float time) const;
};

/// The lava chase's bridge. Its template has the image "Bridge" and four glow emitters.
class Submersion final : public UI, public ICompetitionStepEffect {
public:
    float submergeDuration = 2.0f;
    /// The first half it swings ("_Active"), the second it sinks ("_Float").
    EffectCurve SubmergeCurveY{{{0, 0}, {0.5f, 0}, {1, 1}}};
    EffectCurve SubmergeCurveX{{{0, 0}, {0.5f, 1}, {1, 0}}};
    /// The glows' radius in world units: wide while it swings, gathered in while it sinks.
    EffectCurve LightCurve{{{0, 2.5f}, {0.5f, 2.5f}, {1, 0.0001f}}};

    void SetStepIndex(int index) override;
    void StartMove() override;

private:
    void Initialize() override;
    Task<> Move();
    Task<> Submerge();
    Task<> Glow();

    UI_Image* _bridge = nullptr;
    std::vector<Particles*> _particleSystems;
    Task<> _move;
    Task<> _glow;
};

/// The heaven chase's cushion. Its template has the images "Cushion" and "Masked", and a cloud emitter.
class MaskedCushion final : public UI, public ICompetitionStepEffect {
public:
    float Duration = 1.0f;
    float Delay = 0.2f;
    EffectCurve uvCurve{{{0, 0}, {0.1f, -0.125f}, {1, 0.5f}}};
    EffectCurve maskCurve{{{0, 0}, {1, 1}}};

    void SetStepIndex(int index) override;
    void StartMove() override;
    /// Back to the resting look.
    void ResetView();

private:
    void Initialize() override;
    Task<> Animate(std::string_view property, const EffectCurve* curve);
    Task<> Puff();

    UI_Image* _cushion = nullptr;
    UI_Image* _masked = nullptr;
    Particles* _cloud = nullptr;
    Task<> _move;
    Task<> _mask;
    Task<> _puff;
};

/// The trophy of the win page, lit up. Its children are "DimLight", "Trophy" and, if it has one, "Star".
class LightOn final : public Component {
public:
    float Duration = 2.0f;
    EffectCurve LengthCurve{{{0, 1}, {0.5f, 0.2f}, {1, 0.2f}}};
    EffectCurve LightLeakCurve{{{0, -0.1f}, {0.5f, -0.1f}, {1, 0.6f}}};

    void DimLightOn();
    /// The resting look.
    void DimReset();

private:
    void OnCreate() override;
    void Show(float t);
    Task<> Dim();

    Visual* _dimGraphic = nullptr;
    Visual* _trophyGraphic = nullptr;
    Particles* _star = nullptr;
    Task<> _dim;
};

} // namespace wf
