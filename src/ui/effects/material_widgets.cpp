/*
 * Writes floats into the material of a node's visual: along a curve, frame by frame, or once at
 * creation. MaterialCurve::Run drives its property through SetValue and StopAt ends the run on a
 * fixed value; without a material neither writes anything. MeawPatternScaler and
 * RectTransformScroller write their floats directly.
 */
#include "ui/effects/material_widgets.h"

#include "engine/base/log.h"
#include "engine/scene/attributes.h"
#include "engine/widgets/image.h"
#include "ui/ui_art.h"

namespace wf {
namespace {

Material* MaterialOf(const Node& node) {
    Visual* visual = node.Get<Visual>();
    return visual ? visual->GetMaterial() : nullptr;
}

} // namespace

// Needs at least one key, in order of time; outside them the nearest end value holds. With
// Overflow's default keys, time 0.45 lies halfway between 0.25 and 0.65, so the result is 0.5.
float Curve::Evaluate(float time) const {
    const auto next = std::ranges::find_if(keys, [time](Vec2 key) { return key.x > time; });
    if (next == keys.begin() || next == keys.end())
        return next == keys.end() ? keys.back().y : keys.front().y;
    const Vec2 previous = *(next - 1);
    return Lerp(previous.y, next->y, glm::smoothstep(previous.x, next->x, time));
}

bool ParseValue(std::string_view text, Curve& curve) {
    std::vector<float> numbers;
    if (!ParseValue(text, numbers) || numbers.empty() || numbers.size() % 2 != 0)
        return false;
    // Reached only with complete pairs, so a malformed attribute leaves the earlier curve whole.
    curve.keys.clear();
    for (size_t i = 0; i < numbers.size(); i += 2)
        curve.keys.emplace_back(numbers[i], numbers[i + 1]);
    return true;
}

void MaterialCurve::Configure(const Attributes& attributes) {
    attributes.Read("curve", _curve);
    attributes.Read("seconds", _duration);
}

Material* MaterialCurve::GetMaterial() const {
    return MaterialOf(GetNode());
}

void MaterialCurve::Run() {
    _tween.Kill();
    // Linear progress leaves the shaping to the curve, whose times are fractions of the duration:
    // 0.4444444 of 4.5 seconds is 2 seconds.
    _tween = Tween::Progress(this, _duration, [this](float t) { SetValue(_curve.Evaluate(t)); }).SetEase(Ease::Linear);
}

void MaterialCurve::StopAt(float value) {
    _tween.Kill();
    SetValue(value);
}

void MaterialCurve::SetValue(float value) const {
    if (Material* material = GetMaterial())
        material->SetFloat(_property, value);
}

void SkyPanner::OnCreate() {
    if (!GetMaterial())
        Log::Error("TargetImage가 할당되지 않았습니다.");
}

void Overflow::OnCreate() {
    if (!GetNode().Get<Visual>())
        Log::Warning("[Overflow] Graphic 컴포넌트를 찾을 수 없습니다.");
}

void Overflow::Flowing() {
    if (GetMaterial())
        Run();
    else
        Log::Warning("[Overflow] Material 인스턴스가 없습니다.");
}

void MeawPatternScaler::OnLateUpdate() {
    Material* material = MaterialOf(GetNode());
    const float heights = GetNode().Size().y / BASE_HEIGHT;
    if (!material || !material->HasFloat(UiArt::kPatternTiling) || heights <= 0)
        return;
    // Read once, before the first write below, which may put 0 in its place.
    if (!_originalSpeed)
        _originalSpeed = material->GetFloat(UiArt::kPatternSpeed);
    // A node 960 tall is 1.5 base heights, giving a tiling of 3 and a float of 1.
    material->SetFloat(UiArt::kPatternTiling, heights * BASE_TILING);
    material->SetFloat(UiArt::kPatternFloat, BASE_FLOAT / heights);
    material->SetFloat(UiArt::kPatternSpeed, ScrollEnabled ? *_originalSpeed : 0);
}

void RectTransformScroller::Configure(const Attributes& attributes) {
    attributes.Read("scrollSpeed", _scrollSpeed);
}

void RectTransformScroller::OnCreate() {
    Image& visual = GetNode().Need<Image>();
    visual.SetMaterial(Material::Get(UiArt::kScrollMaterial));
    if (Material* material = visual.GetMaterial()) {
        material->SetFloat(UiArt::kScrollSpeed, _scrollSpeed);
        // Read once: turning the node later does not change this value.
        material->SetFloat(UiArt::kScrollRotation, GetNode().WorldRotation());
    }
}

} // namespace wf
