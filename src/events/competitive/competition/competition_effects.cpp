/*
 * Tasks sample an EffectCurve once a frame and write the value into a float of a material, or into
 * the radius of the glow emitters. Starting an effect stops its earlier tasks first, so two runs
 * do not write the same property. After the last frame the curve's value at 1 is written, so the
 * end look does not depend on the frame rate.
 */
#include "events/competitive/competition/competition_effects.h"

#include "core/main.h"
#include "core/resources/resource_manager.h"
#include "engine/base/frame_clock.h"
#include "engine/particles/particles.h"
#include "events/competitive/competition/competition_art.h"
#include "ui/base/ui_image.h"

#include <algorithm>

namespace wf {
namespace {

/// Glow radii are written in world units; on the track a unit is this many design pixels.
constexpr float kGlowPixelsPerUnit = 48;

// Does nothing without a visual or a material, so callers can pass on what they found untested.
void SetFloat(Visual* visual, std::string_view property, float value) {
    if (Material* material = visual ? visual->GetMaterial() : nullptr)
        material->SetFloat(property, value);
}

bool HasMaterial(const UI_Image* image) {
    return image && image->GetImage().GetMaterial();
}

/// The platform's picture, as the theme has it.
void ShowBridge(UI_Image* image, int index) {
    // A picture that is not found leaves the old one in place.
    if (const Sprite* sprite = Main::Resource().TryGet<Sprite>(CompetitionArt::BridgeSprite(index)))
        image->SetSprite(sprite);
}

} // namespace

// Keys must be in rising order of time; before the first and after the last, the end values hold.
// Between two keys the share is smoothed: keys (0, 0) and (1, 1) give about 0.156 at 0.25. Two
// keys at the same time make a jump, not a division by zero.
float EffectCurve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    if (time <= keys.front().x)
        return keys.front().y;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].x) {
            const float u = InverseLerp(keys[i - 1].x, keys[i].x, time);
            return Lerp(keys[i - 1].y, keys[i].y, u * u * (3 - 2 * u));
        }
    }
    return keys.back().y;
}

// ---- Submersion

void Submersion::Initialize() {
    _bridge = Need<UI_Image>("Bridge");
    _particleSystems = GetNode().FindAll<Particles>();
}

void Submersion::SetStepIndex(int index) {
    // An image without a material keeps its old picture too, not just its mask.
    if (!HasMaterial(_bridge))
        return;
    ShowBridge(_bridge, index);
    // Where the lava eats into this bridge first.
    if (const Sprite* mask = Sprite::Find(CompetitionArt::BridgeMaskPath(index)))
        _bridge->GetImage().GetMaterial()->SetMaskTexture(mask);
}

void Submersion::StartMove() {
    _move.Stop();
    _glow.Stop();
    // Glow and Move run side by side, each counting its own time over the same submergeDuration.
    _glow = Glow();
    _move = Move();
}

Task<> Submersion::Move() {
    co_await Submerge();
}

Task<> Submersion::Submerge() {
    if (!HasMaterial(_bridge))
        co_return;
    Visual* bridge = &_bridge->GetImage();
    for (float elapsed = 0; elapsed < submergeDuration;) {
        elapsed += FrameClock::Delta();
        const float t = Clamp01(elapsed / submergeDuration);
        SetFloat(bridge, "_Float", SubmergeCurveY.Evaluate(t));
        SetFloat(bridge, "_Active", SubmergeCurveX.Evaluate(t));
        co_await NextFrame();
    }
    SetFloat(bridge, "_Float", SubmergeCurveY.Evaluate(1));
    SetFloat(bridge, "_Active", SubmergeCurveX.Evaluate(1));
}

Task<> Submersion::Glow() {
    constexpr size_t kGlows = 4;
    // With fewer than four emitters no glow plays; those beyond four are left alone.
    if (_particleSystems.size() < kGlows)
        co_return;
    for (size_t i = 0; i < kGlows; ++i)
        _particleSystems[i]->Play();
    const auto setRadius = [this](float radius) {
        // A radius of 2.5 units becomes 120 pixels.
        for (size_t i = 0; i < kGlows; ++i)
            _particleSystems[i]->SetRadius(radius * kGlowPixelsPerUnit);
    };
    for (float elapsed = 0; elapsed < submergeDuration;) {
        elapsed += FrameClock::Delta();
        setRadius(LightCurve.Evaluate(Clamp01(elapsed / submergeDuration)));
        co_await NextFrame();
    }
    setRadius(LightCurve.Evaluate(1));
}

// ---- MaskedCushion

void MaskedCushion::Initialize() {
    _cushion = Need<UI_Image>("Cushion");
    _masked = Need<UI_Image>("Masked");
    _cloud = GetNode().Find<Particles>();
}

void MaskedCushion::SetStepIndex(int index) {
    if (_cushion)
        ShowBridge(_cushion, index);
    ShowBridge(_masked, index);
}

void MaskedCushion::StartMove() {
    if (_cushion)
        _cushion->SetShown(false);
    _masked->SetShown(true);
    _move.Stop();
    _mask.Stop();
    _puff.Stop();
    _move = Animate("_uv_Y", &uvCurve);
    _mask = Animate("_Mask", &maskCurve);
    _puff = Puff();
}

// The task holds on to the name and the curve without copying them, so both must outlive it:
// StartMove passes literals and members. A Duration of zero skips the loop, and with it the
// division.
Task<> MaskedCushion::Animate(std::string_view property, const EffectCurve* curve) {
    if (!HasMaterial(_masked))
        co_return;
    Visual* masked = &_masked->GetImage();
    for (float t = 0; t < Duration; t += FrameClock::Delta()) {
        SetFloat(masked, property, curve->Evaluate(t / Duration));
        co_await NextFrame();
    }
    SetFloat(masked, property, curve->Evaluate(1));
}

Task<> MaskedCushion::Puff() {
    co_await Seconds(Delay);
    if (_cloud)
        _cloud->Play();
}

void MaskedCushion::ResetView() {
    // The tasks stop first: a running Animate would write over the zeros below, and a waiting Puff
    // would still play the cloud.
    _move.Stop();
    _mask.Stop();
    _puff.Stop();
    if (_cushion)
        _cushion->SetShown(true);
    _masked->SetShown(false);
    SetFloat(&_masked->GetImage(), "_uv_Y", 0);
    SetFloat(&_masked->GetImage(), "_Mask", 0);
    if (_cloud)
        _cloud->Stop();
}

// ---- LightOn

void LightOn::OnCreate() {
    const auto graphicOf = [this](std::string_view name) -> Visual* {
        Node* node = GetNode().Find(name);
        return node ? node->Get<Visual>() : nullptr;
    };
    _dimGraphic = graphicOf("DimLight");
    _trophyGraphic = graphicOf("Trophy");
    _star = GetNode().Find<Particles>("Star");
}

void LightOn::DimLightOn() {
    if (_star)
        _star->Play();
    _dim.Stop();
    _dim = Dim();
}

void LightOn::DimReset() {
    _dim.Stop();
    if (_star)
        _star->Stop();
    // These are the default curves' values at 0, so DimLightOn starts from this look without a
    // jump.
    SetFloat(_dimGraphic, "_Float", 1);
    SetFloat(_trophyGraphic, "_Leak", -0.1f);
}

// With the default curves "_Float" is down to 0.2 halfway, while "_Leak" still rests at -0.1; at
// 0.75 the leak has reached 0.25.
void LightOn::Show(float t) {
    SetFloat(_dimGraphic, "_Float", LengthCurve.Evaluate(t));
    SetFloat(_trophyGraphic, "_Leak", LightLeakCurve.Evaluate(t));
}

Task<> LightOn::Dim() {
    for (float elapsed = 0; elapsed < Duration; elapsed += FrameClock::Delta()) {
        Show(Duration > 0 ? elapsed / Duration : 1);
        co_await NextFrame();
    }
    Show(1);
}

} // namespace wf
