/*
 * Creates the effect that suits the current lucky pass and look number, and starts, stops and
 * replaces it along with its holder. The holder's Set clears the old effect, asks the factory for
 * a new one and plays it; the factory goes through Make, which parents, stretches and sets up the
 * component. Rocking images run a looping coroutine apiece, while the leaves share one that starts
 * a new set of tweens per leaf each round. Stopping returns the moved images to a rest pose, so
 * that play can begin again from a known state.
 */
#include "shop/packages/lucky_pass_effects.h"

#include "engine/base/random.h"
#include "engine/scene/attributes.h"
#include "engine/tween/tween.h"

#include "collection/lucky_pass/lucky_pass_manager.h"
#include "core/main.h"
#include "ui/screens/ui_manager.h"

#include <cmath>

namespace wf {
namespace {

/// The images that an effect moves: the children of its "Images".
std::vector<Node*> ImagesOf(const UI& effect) {
    const Node* images = effect.GetNode().Find("Images");
    return images ? images->Children() : std::vector<Node*>{};
}

float Draw(Vec2 range) {
    return Random::Effects().Range(range.x, range.y);
}

template <class Effect>
ILuckyPassEffect* Make(Node& parent) {
    auto* effect = Main::UI().CreateComponent<Effect>(nullptr, true);
    if (!effect)
        return nullptr;
    UI& root = effect->Root();
    root.GetNode().SetParent(&parent);
    root.SetRectAnchor({0, 0}, {1, 1}).SetOffset({0, 0}, {0, 0});
    effect->Set();
    return effect;
}

} // namespace

// ---- The holder

void LuckyPassMainEffect::Set(int typeNum) {
    // The old effect goes before the new one is made, so a month or number without an effect
    // leaves the holder empty instead of keeping the last look.
    Clear();
    ILuckyPassEffect* effect = LuckyPassEffectFactory::Create(Main::Lucky().LuckyPassType(), GetNode(), typeNum);
    if (!effect)
        return;
    _effect = &effect->Root();
    effect->Play();
}

ILuckyPassEffect* LuckyPassMainEffect::Effect() const {
    // The handle keeps the UI side of the effect, so a cross-cast finds its effect interface; an
    // empty handle gives null, which the callers test.
    return dynamic_cast<ILuckyPassEffect*>(_effect.Get());
}

void LuckyPassMainEffect::Clear() {
    if (ILuckyPassEffect* effect = Effect()) {
        effect->Stop();
        Main::UI().Destroy(&effect->Root());
    }
    _effect = nullptr;
}

void LuckyPassMainEffect::OnEnable() {
    if (ILuckyPassEffect* effect = Effect())
        effect->Play();
}

void LuckyPassMainEffect::OnDisable() {
    if (ILuckyPassEffect* effect = Effect())
        effect->Stop();
}

// ---- Which month shows what

ILuckyPassEffect* LuckyPassEffectFactory::Create(LuckyPassType type, Node& parent, int typeNum) {
    switch (type) {
    case LuckyPassType::MaplePass:
        return Make<MaplePassEffect>(parent);
    case LuckyPassType::ChristmasPass:
        return typeNum == 0 ? Make<SnowEffect>(parent) : typeNum == 1 ? Make<ShakeStarEffect>(parent) : nullptr;
    case LuckyPassType::ValentinePass:
        return typeNum == 0 ? Make<HeartEmptyEffect>(parent) : typeNum == 1 ? Make<HeartFillEffect>(parent) : nullptr;
    case LuckyPassType::SaintPatrickPass:
        return typeNum == 0   ? Make<CherryBlossomEffect>(parent)
               : typeNum == 1 ? Make<ShakeCloverEffect>(parent)
                              : nullptr;
    case LuckyPassType::MotherPass:
        // Both looks share the blossoms here; another number still gives null.
        return typeNum == 0 || typeNum == 1 ? Make<CherryBlossomEffect>(parent) : nullptr;
    default:
        return nullptr;
    }
}

// ---- Stars and clovers that rock

void ShakeLuckyPassEffect::Configure(const Attributes& attributes) {
    attributes.Read("starShakeAngle", starShakeAngle);
    attributes.Read("starDelayRange", starDelayRange);
    attributes.Read("starShakeDuration", starShakeDuration);
}

void ShakeLuckyPassEffect::Initialize() {
    _images = ImagesOf(*this);
}

void ShakeLuckyPassEffect::Play() {
    if (_images.empty())
        return;
    _isPlaying = true;
    _routines.clear();
    for (Node* image : _images)
        _routines.push_back(Shake(image).OwnedBy(this));
}

Task<> ShakeLuckyPassEffect::Shake(Handle<Node> image) {
    while (_isPlaying && image) {
        co_await Seconds(Draw(starDelayRange));
        const float angle = Draw(starShakeAngle);
        // With an angle of 10 the image turns to -10, then 10, then 0; at 0.3 seconds a turn, the
        // rock takes 0.9 seconds.
        for (const float to : {-angle, angle, 0.0f})
            co_await image->TweenRotation(to, starShakeDuration).SetEase(Ease::InOutSine);
    }
}

void ShakeLuckyPassEffect::Stop() {
    _isPlaying = false;
    for (const Task<>& routine : _routines)
        routine.Stop();
    _routines.clear();
    // A routine stopped in mid-turn leaves its image tilted, so the tweens are ended and each
    // image is set upright.
    for (Node* image : _images) {
        image->KillTweens();
        image->SetRotation(0);
    }
}

// ---- Falling leaves

void MaplePassEffect::Configure(const Attributes& attributes) {
    attributes.Read("fallDuration", fallDuration);
    attributes.Read("restartDelay", restartDelay);
    attributes.Read("fallDistance", fallDistance);
    attributes.Read("delayRange", delayRange);
    attributes.Read("fadeDuration", fadeDuration);
    attributes.Read("shakeX", shakeX);
    attributes.Read("shakeDuration", shakeDuration);
}

void MaplePassEffect::Initialize() {
    _leaves = ImagesOf(*this);
    for (Node* leaf : _leaves) {
        // Kept at the same index as the leaf, and read back by Drop and Rest.
        _startPositions.push_back(leaf->AnchoredPosition());
        leaf->SetOpacity(1);
    }
}

void MaplePassEffect::Set() {
    Rest();
}

void MaplePassEffect::Play() {
    _isPlaying = true;
    _routine = Fall().OwnedBy(this);
}

Task<> MaplePassEffect::Fall() {
    while (_isPlaying) {
        for (size_t leaf = 0; leaf < _leaves.size(); ++leaf)
            Drop(leaf);
        // The wait covers the slowest leaf: with the defaults, a delay of up to 0.8, a fall of 2
        // and a fade-out of 0.5 end within 3.3 seconds, which is 2 + 0.5 + 0.8. A restartDelay
        // shorter than fadeDuration could cut the last fade short, as Drop kills the leaf's
        // tweens.
        co_await Seconds(fallDuration + restartDelay + delayRange.y);
    }
}

// One leaf's fall: it fades in where it hangs, drops turning and swaying from side to side, and fades out below.
void MaplePassEffect::Drop(size_t index) {
    Node& leaf = *_leaves[index];
    const Vec2 start = _startPositions[index];
    const float sway = start.x + Random::Effects().Range(-shakeX, shakeX);
    leaf.KillTweens();
    leaf.SetAnchoredPosition(start);
    leaf.SetRotation(0);
    leaf.SetOpacity(0);
    // Half the leaves go behind the others, half in front.
    if (Random::Effects().Chance(0.5f))
        leaf.SetAsFirstSibling();
    else
        leaf.SetAsLastSibling();
    // One delay is drawn for the leaf and shared by its tweens, so that fade, spin, fall and sway
    // start together.
    const float delay = Draw(delayRange);
    const float angle = Random::Effects().Range(-45.0f, 45.0f);
    // Rounded up so that the sway lasts at least as long as the fall: 2 seconds at 1 a swing gives
    // 2 swings, and at 1.5 a swing also 2.
    const int swings = static_cast<int>(std::ceil(fallDuration / shakeDuration));

    leaf.TweenOpacity(1, fadeDuration).SetDelay(delay);
    leaf.TweenSpin(angle, fallDuration).SetDelay(delay);
    leaf.TweenAnchoredY(start.y - fallDistance, fallDuration)
        .SetEase(Ease::InQuad)
        .SetDelay(delay)
        .OnComplete([this, &leaf, start] {
            // The leaf goes back to its place only after it has faded out, so the jump is not
            // seen.
            leaf.TweenOpacity(0, fadeDuration).OnComplete([&leaf, start] {
                leaf.SetAnchoredPosition(start);
                leaf.SetRotation(0);
            });
        });
    leaf.TweenAnchoredX(sway, shakeDuration).SetEase(Ease::InOutSine).SetLoops(swings, LoopType::Yoyo).SetDelay(delay);
}

void MaplePassEffect::Rest() {
    for (size_t index = 0; index < _leaves.size(); ++index) {
        Node& leaf = *_leaves[index];
        leaf.KillTweens();
        leaf.SetAnchoredPosition(_startPositions[index]);
        leaf.SetRotation(0);
        leaf.SetOpacity(1);
    }
}

void MaplePassEffect::Stop() {
    _isPlaying = false;
    _routine.Stop();
    Rest();
}

void MaplePassEffect::OnDestroy() {
    _isPlaying = false;
    _routine.Stop();
    for (Node* leaf : _leaves)
        Tweens::Complete(leaf);
}

} // namespace wf
