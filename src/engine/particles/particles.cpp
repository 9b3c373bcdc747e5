/*
 * Emits, moves and paints the particles of one emitter. Configure fills the style, StartPass
 * rewinds the clock, and OnLateUpdate then moves the live particles and lets RunPass work out how
 * many new ones are due. Paint derives size and opacity from each particle's age, without changing
 * anything. Play, Stop, Clear and IsAlive work on the whole tree of emitters, while the update of
 * each emitter handles its own particles.
 */
#include "engine/particles/particles.h"

#include "engine/base/frame_clock.h"
#include "engine/base/random.h"
#include "engine/scene/attributes.h"

namespace wf {
namespace {

float Within(Vec2 range) {
    return Random::Effects().Range(range.x, range.y);
}

float Around(float width) {
    return Within({-width / 2, width / 2});
}

/// A curve given by its values at even steps from 0 to 1.
float Along(const std::vector<float>& curve, float t) {
    // With n values there are n - 1 steps. For 1, 1, 0 at t = 0.75, t * last is 1.5, so the result
    // lies halfway between the second and third values: 0.5. At t = 1 both ends are the last
    // value, and a single value holds throughout. The curve must not be empty, which ReadList
    // ensures.
    const int last = static_cast<int>(curve.size()) - 1;
    const int step = std::min(FloorToInt(t * last), last);
    return Lerp(curve[step], curve[std::min(step + 1, last)], t * last - step);
}

template <class T>
void ReadList(const Attributes& attributes, std::string_view name, std::vector<T>& list) {
    // Read into a list of its own, so that a rejected empty one leaves the previous values in
    // place. Pick and Along need at least one element.
    std::vector<T> read;
    if (!attributes.Read(name, read))
        return;
    if (read.empty())
        attributes.Reject(name);
    else
        list = std::move(read);
}

} // namespace

void Particles::Configure(const Attributes& attributes) {
    Visual::Configure(attributes);
    ReadList(attributes, "sprites", _style.sprites);
    ReadList(attributes, "tints", _style.tints);
    ReadList(attributes, "growth", _style.growth);
    ReadList(attributes, "fade", _style.fade);
    attributes.Read("burst", _style.burst);
    attributes.Read("rate", _style.rate);
    attributes.Read("delay", _style.delay);
    attributes.Read("duration", _style.duration);
    attributes.Read("life", _style.life);
    attributes.Read("speed", _style.speed);
    attributes.Read("direction", _style.direction);
    attributes.Read("spread", _style.spread);
    attributes.Read("area", _style.area);
    attributes.Read("radius", _style.radius);
    attributes.Read("gravity", _style.gravity);
    attributes.Read("drag", _style.drag);
    attributes.Read("startSize", _style.startSize);
    attributes.Read("angle", _style.angle);
    attributes.Read("spin", _style.spin);
    attributes.Read("loop", _style.loop);
    attributes.Read("align", _style.align);
    attributes.Read("trail", _style.trail);
    attributes.Read("autoplay", _style.autoplay);
    attributes.Read("destroy", _style.destroy);
    attributes.Read("realTime", _style.realTime);
}

void Particles::Play() {
    for (Particles* emitter : GetNode().FindAll<Particles>())
        emitter->StartPass();
}

void Particles::Stop() {
    for (Particles* emitter : GetNode().FindAll<Particles>())
        emitter->_isEmitting = false;
}

void Particles::Clear() {
    for (Particles* emitter : GetNode().FindAll<Particles>())
        emitter->_particles.clear();
}

bool Particles::IsAlive() const {
    return std::ranges::any_of(GetNode().FindAll<Particles>(), [](const Particles* emitter) {
        // An emitter still waiting out its delay counts as alive, because StartPass sets
        // _isEmitting at once.
        return emitter->IsRunning() && (emitter->_isEmitting || !emitter->_particles.empty());
    });
}

void Particles::OnEnable() {
    if (_style.autoplay)
        StartPass();
}

void Particles::OnDisable() {
    _isEmitting = false;
    _particles.clear();
}

void Particles::OnLateUpdate() {
    const float seconds = _style.realTime ? FrameClock::RealDelta() : FrameClock::Delta();
    // Moving comes before emitting, so new particles are first painted at age 0, where they
    // started.
    Move(seconds);
    if (_isEmitting)
        RunPass(seconds);
    else if (_style.destroy && _hasPlayed && !IsAlive())
        GetNode().Destroy();
}

void Particles::StartPass() {
    _isEmitting = _hasPlayed = true;
    _hasBurst = false;
    // The clock starts below zero and the pass proper begins when it reaches zero. _due is not
    // reset, so a fraction of a particle carries over into the next pass.
    _time = -_style.delay;
}

void Particles::RunPass(float seconds) {
    const float before = std::exchange(_time, _time + seconds);
    if (_time < 0)
        return;
    if (!std::exchange(_hasBurst, true))
        Emit(_style.burst);
    // Counts just the part of this frame that lies inside the pass. If the clock goes from -0.01
    // to 0.02, that is 0.02 seconds; past the end, the duration caps it.
    _due += _style.rate * (std::min(_time, _style.duration) - std::max(before, 0.0f));
    Emit(FloorToInt(_due));
    // The fraction is kept for later frames. At a rate of 30 and frames of 0.016 seconds, _due
    // reads 0.48, 0.96, then 1.44, which emits one and keeps 0.44.
    _due -= std::floor(_due);

    if (_time < _style.duration)
        return;
    _isEmitting = false;
    if (_style.loop)
        StartPass();
}

void Particles::Emit(int count) {
    if (_style.sprites.empty())
        return;
    for (int i = 0; i < count; ++i) {
        // Each has its own share of the fan, so that a small burst still looks round.
        const float share = (i + Random::Effects().Value()) / count - 0.5f;
        // For a burst of 8 over 360 degrees, each particle gets a slot of 45 degrees and a random
        // place in it. The first leaves between 180 and 135 degrees short of the direction.
        const Vec2 launch = DirectionAt(_style.direction + _style.spread * share);
        const Vec2 start{Around(_style.area.x), Around(_style.area.y)};
        _particles.push_back({.sprite = Random::Effects().Pick(_style.sprites),
                              .tint = Random::Effects().Pick(_style.tints),
                              .birthplace = GetNode().ToWorld(),
                              .position = start + launch * Within(_style.radius),
                              .velocity = launch * Within(_style.speed),
                              .size = Within(_style.startSize),
                              .angle = Within(_style.angle),
                              .spin = Within(_style.spin),
                              .life = Within(_style.life)});
    }
}

void Particles::Move(float seconds) {
    // The exponential makes drag independent of the frame rate: two frames of 0.01 seconds slow a
    // particle as much as one of 0.02. Without drag the factor is 1.
    const float kept = std::exp(-_style.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept - Vec2(0, _style.gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::Paint(Painter& painter) const {
    const float unit = painter.UnitsPerPixel();
    const Transform fromWorld = GetNode().ToWorld().Inverse();
    for (const Particle& particle : _particles) {
        if (!particle.sprite)
            continue;
        const float t = InverseLerp(0, particle.life, particle.age);
        const float angle = particle.angle + (_style.align ? AngleOf(particle.velocity) : 0);
        // Positions and speeds are kept in design pixels and turned into units here, when
        // painting.
        const Vec2 scale(particle.size * Along(_style.growth, t) * unit);
        const Transform placement = Transform::Of(particle.position * unit, angle, scale);
        // A trailing particle goes out to the world through the place where the node was at its
        // birth, then back into the node's present space. Born 1 to the right of a node at 5 that
        // is now at 8, it is drawn at -2, which is still 6 in the world. Without trail it simply
        // moves along with the node.
        painter.Draw(*particle.sprite, _style.trail ? fromWorld * particle.birthplace * placement : placement,
                     particle.tint.WithAlpha(particle.tint.a * Along(_style.fade, t)), GetBlend());
    }
}

} // namespace wf
