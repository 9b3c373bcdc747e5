// The tweens that a node offers.
#include "engine/base/random.h"
#include "engine/scene/node.h"

namespace wf {
namespace {

/// One of a node's values, read and written as a vector so that the same motions serve them all.
struct Channel {
    Vec2 (*get)(const Node&);
    void (*set)(Node&, Vec2);
};

constexpr Channel kLocal{[](const Node& n) { return n.Position(); }, [](Node& n, Vec2 v) { n.SetPosition(v); }};
constexpr Channel kWorld{[](const Node& n) { return n.WorldPosition(); },
                         [](Node& n, Vec2 v) { n.SetWorldPosition(v); }};
constexpr Channel kAnchored{[](const Node& n) { return n.AnchoredPosition(); },
                            [](Node& n, Vec2 v) { n.SetAnchoredPosition(v); }};
constexpr Channel kSizeDelta{[](const Node& n) { return n.SizeDelta(); }, [](Node& n, Vec2 v) { n.SetSizeDelta(v); }};
constexpr Channel kScale{[](const Node& n) { return n.Scale(); }, [](Node& n, Vec2 v) { n.SetScale(v); }};
// The angle fills both components, and only x is written back.
constexpr Channel kRotation{[](const Node& n) { return Vec2(n.Rotation()); },
                            [](Node& n, Vec2 v) { n.SetRotation(v.x); }};

Channel PositionIn(Space space) {
    return space == Space::World ? kWorld : kLocal;
}

/// `motion(from, progress)` gives the value.
template <class Motion>
Tween Animate(Node& node, Channel channel, float seconds, Motion motion) {
    // The start value is read when the tween runs the outer function, not when Animate is called.
    // Each step works from that one value, so whatever else writes the channel meanwhile is
    // overwritten.
    return Tween::Begin(&node, seconds, [=, &node]() -> Tween::Apply {
        return [=, &node, from = channel.get(node)](float t) { channel.set(node, motion(from, t)); };
    });
}

Tween Towards(Node& node, Channel channel, Vec2 to, float seconds) {
    // The goal itself is returned at 1, since interpolating could miss it by a rounding error.
    return Animate(node, channel, seconds, [to](Vec2 from, float t) { return t == 1 ? to : Lerp(from, to, t); });
}

/// Leaves the other axis to whoever else moves it.
Tween AlongAxis(Node& node, Channel channel, int axis, float to, float seconds) {
    // Reads the whole vector again at each step, so TweenMoveX and TweenMoveY can run on one node
    // at once.
    const auto set = [=, &node](float value) {
        Vec2 vector = channel.get(node);
        vector[axis] = value;
        channel.set(node, vector);
    };
    return Tween::To(
        &node, [=, &node] { return channel.get(node)[axis]; }, set, to, seconds);
}

/// Swings from rest through the offsets, one after another, and back to rest.
Tween Swing(Node& node, Channel channel, std::vector<Vec2> offsets, float seconds) {
    // Rest at both ends turns n offsets into n + 1 legs. One offset p gives 0, p, 0: at t = 0.25
    // `along` is 0.5, halfway in time through leg 0.
    offsets.insert(offsets.begin(), Vec2(0));
    offsets.emplace_back(0);
    const auto motion = [offsets = std::move(offsets)](Vec2 rest, float t) {
        const float along = Clamp01(t) * (offsets.size() - 1);
        // At t = 1 `along` is past the last leg's index, so the cap keeps `leg + 1` within the
        // list.
        const size_t leg = std::min(static_cast<size_t>(along), offsets.size() - 2);
        return rest + Lerp(offsets[leg], offsets[leg + 1], Evaluate(Ease::OutQuad, along - leg));
    };
    // Each leg has its own OutQuad, so the whole runs evenly and the legs take equal time.
    return Animate(node, channel, seconds, motion).SetEase(Ease::Linear);
}

// Counts legs, not offsets: 0.5 seconds at 10 a second give 5. Going out and back takes 2, however
// short the time.
int SwingCount(float seconds, int vibrato) {
    return std::max(static_cast<int>(seconds * vibrato), 2);
}

Tween Punch(Node& node, Channel channel, Vec2 punch, float seconds, int vibrato, float elasticity) {
    std::vector<Vec2> offsets;
    // With 5 legs, a punch of 10 and elasticity 1 the offsets are 10, -8, 6 and -4. Elasticity 0
    // makes every second one zero, so the value comes back to rest without passing it.
    for (int i = 0, count = SwingCount(seconds, vibrato); i < count - 1; ++i)
        offsets.push_back(punch * (1 - static_cast<float>(i) / count) * (i % 2 == 0 ? 1 : -elasticity));
    return Swing(node, channel, std::move(offsets), seconds);
}

Tween Shake(Node& node, Channel channel, Vec2 strength, float seconds, int vibrato, bool fadeOut) {
    std::vector<Vec2> offsets;
    float angle = Random::Effects().Range(0.0f, 360.0f);
    for (int i = 0, count = SwingCount(seconds, vibrato); i < count - 1; ++i) {
        offsets.push_back(strength * DirectionAt(angle) * (fadeOut ? 1 - static_cast<float>(i) / count : 1.0f));
        // A turn of 90 to 270 degrees points the next offset at least a quarter turn away from
        // this one, so the node trembles instead of drifting one way.
        angle += Random::Effects().Range(90.0f, 270.0f);
    }
    return Swing(node, channel, std::move(offsets), seconds);
}

/// The curve through all the points, as short straight pieces.
std::vector<Vec2> SampleCatmullRom(const std::vector<Vec2>& points) {
    constexpr int kSamplesPerLeg = 16;
    const int last = static_cast<int>(points.size()) - 1;
    std::vector<Vec2> samples;
    for (int leg = 0; leg < last; ++leg) {
        // The first and last legs lack a neighbour on one side and use their own end point in its
        // place.
        const Vec2 a = points[std::max(leg - 1, 0)], b = points[leg], c = points[leg + 1];
        const Vec2 d = points[std::min(leg + 2, last)];
        // t stays below 1 because a leg's end is the next one's first sample; the very last point
        // is added after the loop. Three points give 2 * 16 + 1 = 33 samples.
        for (int i = 0; i < kSamplesPerLeg; ++i) {
            const float t = static_cast<float>(i) / kSamplesPerLeg;
            const Vec2 cubic = 3.0f * (b - c) + d - a, square = 2.0f * a - 5.0f * b + 4.0f * c - d;
            samples.push_back(b + ((cubic * t + square) * t + c - a) * (t / 2));
        }
    }
    samples.push_back(points.back());
    return samples;
}

// Goes by length, not by number of points, which keeps the speed even. For (0, 0), (3, 0), (3, 1)
// and a fraction of 0.5, `left` is 2 of 4, so the result is 2/3 along the first piece, at (2, 0).
// The list must not be empty.
Vec2 PointAlong(const std::vector<Vec2>& points, float fraction) {
    float left = 0;
    for (size_t i = 1; i < points.size(); ++i)
        left += glm::distance(points[i - 1], points[i]) * fraction;
    for (size_t i = 1; i < points.size() && fraction < 1; ++i) {
        const float length = glm::distance(points[i - 1], points[i]);
        // Repeated points make a piece of no length, which must not become a divisor.
        if (left < length && length > 0)
            return Lerp(points[i - 1], points[i], left / length);
        left -= length;
    }
    return points.back();
}

} // namespace

Tween Node::TweenMove(Vec2 to, float seconds, Space space) {
    return Towards(*this, PositionIn(space), to, seconds);
}

Tween Node::TweenMoveX(float to, float seconds, Space space) {
    return AlongAxis(*this, PositionIn(space), 0, to, seconds);
}

Tween Node::TweenMoveY(float to, float seconds, Space space) {
    return AlongAxis(*this, PositionIn(space), 1, to, seconds);
}

Tween Node::TweenAnchored(Vec2 to, float seconds) {
    return Towards(*this, kAnchored, to, seconds);
}

Tween Node::TweenAnchoredX(float to, float seconds) {
    return AlongAxis(*this, kAnchored, 0, to, seconds);
}

Tween Node::TweenAnchoredY(float to, float seconds) {
    return AlongAxis(*this, kAnchored, 1, to, seconds);
}

Tween Node::TweenSizeDelta(Vec2 to, float seconds) {
    return Towards(*this, kSizeDelta, to, seconds);
}

Tween Node::TweenScale(Vec2 to, float seconds) {
    return Towards(*this, kScale, to, seconds);
}

Tween Node::TweenScaleX(float to, float seconds) {
    return AlongAxis(*this, kScale, 0, to, seconds);
}

Tween Node::TweenScaleY(float to, float seconds) {
    return AlongAxis(*this, kScale, 1, to, seconds);
}

// The remainder lies between -180 and 180. From 350 to 10 it is 20, so the angle runs from -10,
// the same pose as 350, and ends on exactly 10.
Tween Node::TweenRotation(float degrees, float seconds) {
    return Animate(*this, kRotation, seconds, [degrees](Vec2 from, float t) {
        return Vec2(degrees - std::remainder(degrees - from.x, 360.0f) * (1 - t));
    });
}

Tween Node::TweenFlip(float degrees, float seconds) {
    constexpr Channel kFlip{[](const Node& n) { return Vec2(n.Flip()); }, [](Node& n, Vec2 v) { n.SetFlip(v.x); }};
    return Towards(*this, kFlip, Vec2(degrees), seconds);
}

// Relative to the start, unlike TweenRotation: from 30, a spin of 720 ends at 750, not brought
// back below 360.
Tween Node::TweenSpin(float degrees, float seconds) {
    return Animate(*this, kRotation, seconds, [degrees](Vec2 from, float t) { return from + degrees * t; });
}

Tween Node::TweenOpacity(float to, float seconds) {
    // Writes through SetOpacity so that each change is noted for the drawing order.
    return Tween::To(
        this, [this] { return _opacity; }, [this](float opacity) { SetOpacity(opacity); }, to, seconds);
}

Tween Node::TweenPath(std::vector<Vec2> points, float seconds, PathType type, Space space) {
    return Tween::Begin(this, seconds, [=, this, channel = PositionIn(space)]() mutable -> Tween::Apply {
        // The path begins where the node is when the tween starts. This also keeps the list from
        // being empty, so with no points given the node stays where it is.
        if (points.empty() || points.front() != channel.get(*this))
            points.insert(points.begin(), channel.get(*this));
        return [this, channel, line = type == PathType::CatmullRom ? SampleCatmullRom(points) : points](float t) {
            channel.set(*this, PointAlong(line, t));
        };
    });
}

Tween Node::TweenJump(Vec2 to, float height, int jumps, float seconds, Space space) {
    const auto motion = [=](Vec2 from, float t) {
        // `hop` runs from 0 to 1 within each jump, and the parabola peaks halfway. With 2 jumps
        // and a height of 3, t = 0.25 gives hop 0.5 and a lift of 4 * 3 * 0.25 = 3.
        const float hop = t * jumps - std::floor(t * jumps);
        return Lerp(from, to, t) + Vec2(0, 4 * height * hop * (1 - hop));
    };
    return Animate(*this, PositionIn(space), seconds, motion).SetEase(Ease::Linear);
}

Tween Node::TweenPunchPosition(Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Punch(*this, kAnchored, punch, seconds, vibrato, elasticity);
}

Tween Node::TweenPunchScale(Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Punch(*this, kScale, punch, seconds, vibrato, elasticity);
}

Tween Node::TweenPunchRotation(float punch, float seconds, int vibrato, float elasticity) {
    return Punch(*this, kRotation, Vec2(punch), seconds, vibrato, elasticity);
}

Tween Node::TweenShakePosition(Vec2 strength, float seconds, int vibrato, bool fadeOut) {
    return Shake(*this, kAnchored, strength, seconds, vibrato, fadeOut);
}

Tween Node::TweenShakeRotation(float strength, float seconds, int vibrato, bool fadeOut) {
    return Shake(*this, kRotation, Vec2(strength), seconds, vibrato, fadeOut);
}

} // namespace wf
