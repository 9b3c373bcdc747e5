/*
 * Animates a burst of sprites without a tween for each flight: Spawn samples the curve and records
 * one item per sprite, and painting works out place, size and opacity from the item's age. Tweens
 * serve only for the sounds and the final callback. Items are added only once the path has been
 * built, so painting can rely on its points.
 */
#include "ui/rewards/ui_sprite_spawner.h"

#include "core/audio/audio_manager.h"
#include "core/main.h"
#include "engine/base/frame_clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/attributes.h"

namespace wf {
namespace {

constexpr int kLinePoints = 20;
constexpr int kCoinsPerSprite = 4;
constexpr float kShortestFlight = 0.01f;

} // namespace

void UI_SpriteSpawner::Configure(const Attributes& attributes) {
    Visual::Configure(attributes);
    attributes.Read("sprites", _sprites);
    attributes.Read("delaySeconds", delaySeconds);
    attributes.Read("totalDuration", totalDuration);
    attributes.Read("spawnStagger", spawnStagger);
    attributes.Read("popDuration", popDuration);
    attributes.Read("popRadius", popRadius);
    attributes.Read("startScale", startScale);
    attributes.Read("endScale", endScale);
    attributes.Read("fadeOutTail", fadeOutTail);
}

void UI_SpriteSpawner::OnCreate() {
    SetPath(GetNode().FindDirect("End"), GetNode().FindDirect("Bezier"));
}

void UI_SpriteSpawner::SetPath(Node* end, Node* bezier) {
    _endRect = end;
    _bezierRect = bezier;
}

void UI_SpriteSpawner::Spawn(const Node* start, int currency, Action onComplete) {
    const bool canFly = !_sprites.empty() && start && _endRect;
    if (!canFly || !RebuildPathCache(*start)) {
        if (canFly)
            Log::Warning("[UI_SpriteSpawner] Line path is not ready.");
        if (onComplete)
            onComplete();
        return;
    }

    Random& random = Random::Effects();
    // Whole fours only: 10 gives two sprites, and 3 still gives one.
    const int count = std::max(1, currency / kCoinsPerSprite);
    _items.clear();
    for (int i = 0; i < count; ++i) {
        // Three sprites with a stagger of 0.5 start at 0, 0.25 and 0.5 seconds. A single one has
        // no gap to divide by.
        const float offset = count > 1 ? spawnStagger * i / (count - 1) : 0;
        _items.push_back({random.Pick(_sprites), FrameClock::RealNow() + offset, Normalized(random.InsideUnitCircle()),
                          random.Range(popRadius.x, popRadius.y), random.Range(startScale.x, startScale.y)});
        const auto clink = [] { Main::Audio().PlaySFX(SFX::Coin); };
        Tween::Delay(this, offset + delaySeconds + 0.75f * totalDuration, clink).SetUnscaled();
    }
    Tween::Delay(this, spawnStagger + delaySeconds + totalDuration, std::move(onComplete)).SetUnscaled();
}

bool UI_SpriteSpawner::RebuildPathCache(const Node& start) {
    if (!_bezierRect)
        return false;
    const auto local = [this](const Node& node) { return GetNode().WorldToLocal(node.WorldPosition()); };
    const Vec2 from = local(start), control = local(*_bezierRect), to = local(*_endRect);
    _pts = {from};
    _cum = {0};
    for (int i = 1; i < kLinePoints; ++i) {
        const float t = static_cast<float>(i) / (kLinePoints - 1);
        const Vec2 point = Lerp(Lerp(from, control, t), Lerp(control, to, t), t);
        // Even steps of t lie unevenly along the curve, so the running length is kept beside each
        // point to allow lookup by distance.
        _cum.push_back(_cum.back() + glm::distance(_pts.back(), point));
        _pts.push_back(point);
    }
    return _cum.back() > 0;
}

Vec2 UI_SpriteSpawner::GetPointByDistance(float distance) const {
    // Leaving the first and last entries out of the search keeps `next` between 1 and the last
    // index, so both neighbours exist for a distance of 0 as well as for the full length.
    const size_t next = std::lower_bound(_cum.begin() + 1, _cum.end() - 1, distance) - _cum.begin();
    return Lerp(_pts[next - 1], _pts[next], InverseLerp(_cum[next - 1], _cum[next], distance));
}

void UI_SpriteSpawner::Paint(Painter& painter) const {
    for (const Item& item : _items)
        PaintItem(painter, item);
}

void UI_SpriteSpawner::PaintItem(Painter& painter, const Item& item) const {
    const auto age = static_cast<float>(FrameClock::RealNow() - item.spawnTime);
    const float flown = std::max(age - delaySeconds, 0.0f) / std::max(totalDuration, kShortestFlight);
    // Landed items stay in the list until the next Spawn and are skipped here.
    if (age <= 0 || flown >= 1 || !item.sprite)
        return;
    const float along = Evaluate(Ease::OutCubic, flown);
    // The radius grows from popRadius.x to the item's own popDistance, holds there while `along`
    // is 0, then shrinks to nothing so that the sprite ends on the curve.
    const float radius = age < popDuration
                             ? Lerp(popRadius.x, item.popDistance, Evaluate(Ease::OutCubic, age / popDuration))
                             : item.popDistance * (1 - along);
    const Vec2 center = GetPointByDistance(along * _cum.back()) + item.popDirection * radius;
    // With a tail of 0.25 the sprite is opaque until 0.75 of its flight; at 0.9 its alpha is 0.1 /
    // 0.25 = 0.4.
    const float alpha = fadeOutTail > 0 ? Clamp01((1 - flown) / std::min(fadeOutTail, 1.0f)) : 1;
    painter.Draw(*item.sprite, Transform::Of(center, 0, Vec2(Lerp(item.startScale, endScale, along))),
                 Color().WithAlpha(alpha));
}

} // namespace wf
