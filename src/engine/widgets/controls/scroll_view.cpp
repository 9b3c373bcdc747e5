/*
 * Scrolls by moving the content node within the positions that Range allows. A drag places the
 * content directly, the wheel stores up travel, and tweens and setters go through MoveTo. Step
 * runs after each layout: during a drag it measures the velocity, otherwise it lets Glide use up
 * wheel travel and speed and bring the content back from its ends. It then raises OnScrolled if
 * the content has moved, whatever moved it.
 */
#include "engine/widgets/controls/scroll_view.h"

#include "engine/base/frame_clock.h"
#include "engine/render/canvas.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/attributes.h"
#include "engine/widgets/image.h"

namespace wf {
namespace {

// Rates are per second: what is left of a speed or a distance after t seconds is exp(-rate * t).
constexpr float kFriction = 2.2f;
// Applies instead of kFriction while the content is past an end, so a flick dies quickly there.
constexpr float kEndFriction = 30;
constexpr float kSpringRate = 14;
constexpr float kWheelRate = 18;
constexpr float kFlickMemory = 25;

constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.3f;
constexpr float kWheelNotch = 160;
constexpr float kRubberGive = 0.55f;

float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// How far the content follows a pull past its end: less and less, and never out of the view.
Vec2 Rubber(Vec2 pull, Vec2 viewSize) {
    // In a view of 1000, a pull of 200 moves the content 110 / 1.11, about 99, and no pull reaches
    // 1000. The lower bound of 1 avoids dividing by an empty view.
    return pull * kRubberGive / (glm::abs(pull) * kRubberGive / glm::max(viewSize, 1.0f) + 1.0f);
}

} // namespace

void ScrollView::Configure(const Attributes& attributes) {
    attributes.Read("scroll", scroll);
    attributes.Read("elastic", elastic);
    attributes.Read("inertia", inertia);
    attributes.Read("clip", _clips);
    attributes.Read("content", _contentName);
    AddBackdrop(GetNode(), attributes);
}

void ScrollView::OnCreate() {
    _content = &GetNode().Need(_contentName);
    if (_clips)
        Viewport().GetOrAdd<RectMask>();
}

void ScrollView::OnEnable() {
    Runtime::OnLayout.Add(this, &ScrollView::Step); // after the layout, which the content's size depends on
    Pointer::OnAnyPress.Add(this, [this](Node* pressed) {
        // A press anywhere on the view catches gliding content, even if it lands on something
        // inside.
        if (pressed && pressed->IsWithin(GetNode()))
            _velocity = Vec2(0);
    });
}

void ScrollView::OnDisable() {
    Runtime::OnLayout.Remove(this);
    _isDragging = false;
    StopMovement();
}

Rect ScrollView::Range() const {
    const Rect view = Viewport().LocalRect();
    const Rect content = _content->LocalRect();
    // The smallest position lines up the upper edges and the largest the lower ones. For a view
    // from 0 to 1000 and content from -3000 to 0, that is 1000 to 3000.
    Rect range{view.max - content.max * _content->Scale(), view.min - content.min * _content->Scale()};
    for (const int axis : {kAxisX, kAxisY}) {
        // A locked axis has its current position as its whole range, so clamping leaves it alone.
        if (!scroll[axis])
            range.min[axis] = range.max[axis] = _content->Position()[axis];
        else if (range.min[axis] > range.max[axis]) // Content that is too short rests on the side of its pivot.
            range.min[axis] = range.max[axis] = Lerp(range.max[axis], range.min[axis], _content->Pivot()[axis]);
    }
    return range;
}

Vec2 ScrollView::Normalize(Vec2 position) const {
    const Rect range = Range();
    const Vec2 travel = range.max - position;
    // Without room to travel, the answer is the start of the content: left and top.
    return {range.Width() > 0 ? travel.x / range.Width() : 0, range.Height() > 0 ? travel.y / range.Height() : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // Range depends on the content's size, which may be out of date until the layout has run.
    Layout::Rebuild(GetNode());
    StopMovement();
    MoveTo(position);
}

void ScrollView::MoveTo(Vec2 normalized) {
    // The inverse of Normalize: 1 gives the smallest position and 0 the largest.
    _content->SetPosition(Range().At(1.0f - normalized));
}

Vec2 ScrollView::PositionCentering(const Node& node) {
    Layout::Rebuild(GetNode());
    // Moving the content back by this distance would put the node exactly in the middle; the clamp
    // then respects the ends.
    const Vec2 offCenter = Viewport().WorldToLocal(node.WorldRect().Center()) - Viewport().LocalRect().Center();
    return glm::clamp(Normalize(_content->Position() - offCenter), 0.0f, 1.0f);
}

Tween ScrollView::TweenNormalizedPosition(Vec2 to, float seconds) {
    StopMovement();
    _tween.Kill();
    // Uses MoveTo because SetNormalizedPosition would lay everything out again at each step.
    return _tween = Tween::To(
               this, [this] { return NormalizedPosition(); }, [this](Vec2 at) { MoveTo(at); }, to, seconds);
}

void ScrollView::StopMovement() {
    _velocity = _wheelTravel = Vec2(0);
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
    if (scroll[std::abs(event.delta.x) > std::abs(event.delta.y) ? kAxisX : kAxisY])
        return true;
    // A thumb seldom starts straight, so a crooked drag is taken too when no other scroller could want it.
    return (scroll.x || scroll.y) && !GetNode().Parent()->FindInParents<IDragHandler>();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    StopMovement();
    _tween.Kill();
    _isDragging = true;
    // Taken from where the press began, so the content also makes up the distance covered before
    // the drag was recognised.
    _grip = _content->Position() - ScreenToLocal(Viewport(), event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // OnDisable may have ended the drag while the pointer was still down.
    if (!_isDragging)
        return;
    const Rect range = Range();
    const Vec2 wanted = _grip + ScreenToLocal(Viewport(), event.position);
    const Vec2 allowed = glm::clamp(wanted, range.min, range.max);
    // Zero on a locked axis, where any sideways movement of the pointer would otherwise count as a
    // pull past the end.
    const Vec2 stretches = elastic ? Vec2(scroll.x, scroll.y) : Vec2(0);
    _content->SetPosition(allowed + Rubber(wanted - allowed, Viewport().Size()) * stretches);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _isDragging = false;
    if (!inertia)
        StopMovement();
}

void ScrollView::OnWheel(const PointerEvent& event) {
    _tween.Kill();
    _velocity = Vec2(0);
    // A view that scrolls only sideways takes the vertical wheel too: a delta of (0, -1) becomes
    // (1, 0) and asks for 160 to the left. Notches add up until Glide has used them.
    _wheelTravel -= (scroll.y ? event.delta : Vec2(event.delta.x - event.delta.y, 0)) * kWheelNotch;
}

void ScrollView::Step() {
    const float seconds = FrameClock::RealDelta();
    if (seconds <= 0)
        return;
    if (_isDragging) {
        // A running average, so that the flick does not hang on the last frame alone; at 60 frames
        // a second about 66% of the old velocity is kept.
        _velocity = Lerp((_content->Position() - _lastPosition) / seconds, _velocity, Decay(kFlickMemory, seconds));
    } else {
        for (const int axis : {kAxisX, kAxisY}) {
            if (scroll[axis])
                Glide(axis, seconds);
        }
    }
    if (std::exchange(_lastPosition, _content->Position()) != _content->Position())
        OnScrolled(NormalizedPosition());
}

void ScrollView::Glide(int axis, float seconds) {
    const Rect range = Range();
    const auto within = [&](float value) { return std::clamp(value, range.min[axis], range.max[axis]); };
    Vec2 position = _content->Position();
    float& at = position[axis];
    float& speed = _velocity[axis];

    if (float& travel = _wheelTravel[axis]; travel != 0) {
        const float goal = within(at + travel);
        // Travel beyond an end is dropped, as the goal is clamped. Of 160 asked for, about 119 is
        // left after a sixtieth of a second, and the content has moved the other 41.
        travel = std::abs(goal - at) > kRestDistance ? (goal - at) * Decay(kWheelRate, seconds) : 0;
        at = goal - travel;
    }
    at += speed * seconds;
    const float excess = at - within(at);
    const bool springs = elastic && std::abs(excess) > kRestDistance;
    // Elastic content keeps a shrinking part of its excess; otherwise, or within kRestDistance, it
    // goes straight to the end.
    at = within(at) + (springs ? excess * Decay(kSpringRate, seconds) : 0);
    // Speeds up to kRestSpeed become 0, since decay alone would never quite stop the content.
    speed = std::abs(speed) > kRestSpeed ? speed * Decay(excess == 0 ? kFriction : kEndFriction, seconds) : 0;

    if (position != _content->Position())
        _content->SetPosition(position);
}

} // namespace wf
