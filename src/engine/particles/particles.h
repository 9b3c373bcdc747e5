// An emitter of particles, in the world or on a canvas. An effect is a tree of emitters, worked through the top one.
//
//     <Particles name="Sparks" sprites="Fx_Star" burst="8" life="0.4 0.6" speed="200 300" growth="0 1 0"
//     destroy="true"/>
//
// Lengths are design pixels and angles degrees; "min max" is drawn anew for each particle, and one number is both.
//
//   sprites, tints      lists, of which each particle picks one      blend        Normal or Additive
//   burst, rate         so many at once; so many a second            delay        seconds before each pass
//   duration, loop      of a pass                                    autoplay     plays whenever it is enabled (true)
//   life, speed         min max                                      destroy      removes its node once all is over
//   direction, spread   of the launch, and its whole fan             area         "w h" of the box they start in
//   radius              min max: a head start along the launch       gravity      downwards; drag slows them
//   startSize           min max, times the sprite's size             angle, spin  min max; align faces the motion
//   growth, fade        size and opacity at even steps of a life     realTime     ignores the time scale
//   trail               particles stay behind when the node moves
#pragma once

#include "engine/render/visual.h"

#include <vector>

namespace wf {

class Particles : public Visual {
public:
    /// These four reach every emitter on the nodes below too. Playing starts a pass and keeps live particles.
    void Play();
    /// Emits no more; live particles see out their lives.
    void Stop();
    void Clear();
    /// Emitting, or with particles still in the air.
    bool IsAlive() const;

    bool IsEmitting() const { return _isEmitting; }
    int Count() const { return static_cast<int>(_particles.size()); }
    float Duration() const { return _style.duration; }
    float MaxLife() const { return _style.life.y; }
    /// Where new particles start, in design pixels along their launch: an effect that gathers in or spreads out.
    void SetRadius(float radius) { _style.radius = Vec2(radius); }
    float Radius() const { return _style.radius.y; }

    void Paint(Painter& painter) const override;

protected:
    void Configure(const Attributes& attributes) override;
    void OnEnable() override;
    /// Late, so that what is emitted starts where this frame's tweens have put the node.
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    /// A Vec2 that is no place or size is a range.
    struct Style {
        std::vector<const Sprite*> sprites;
        std::vector<Color> tints{Color::White()};
        int burst = 0;
        float rate = 0;
        float delay = 0;
        float duration = 0.1f;
        Vec2 life{1};
        Vec2 speed{0};
        float direction = 90;
        float spread = 360;
        Vec2 area{0};
        Vec2 radius{0};
        float gravity = 0;
        float drag = 0;
        Vec2 startSize{1};
        Vec2 angle{0};
        Vec2 spin{0};
        std::vector<float> growth{1};
        std::vector<float> fade{1, 1, 0};
        bool loop = false;
        bool align = false;
        bool trail = false;
        bool autoplay = true;
        bool destroy = false;
        bool realTime = false;
    };
    struct Particle {
        const Sprite* sprite;
        Color tint;
        /// The node's place in the world when it was emitted.
        Transform birthplace;
        Vec2 position;
        Vec2 velocity;
        float size;
        float angle;
        float spin;
        float life;
        float age = 0;
    };

    void StartPass();
    void RunPass(float seconds);
    void Emit(int count);
    void Move(float seconds);

    Style _style;
    std::vector<Particle> _particles;
    bool _isEmitting = false;
    bool _hasBurst = false;
    bool _hasPlayed = false;
    /// Into the pass; negative during the delay.
    float _time = 0;
    /// The part of a particle that the rate has earned so far.
    float _due = 0;
};

} // namespace wf
