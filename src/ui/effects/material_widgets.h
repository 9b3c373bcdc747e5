// Widgets that drive the floats of their picture's material. Every visual has a material of its own.
#pragma once

#include "engine/render/visual.h"
#include "ui/ui_art.h"

namespace wf {

/// Keyframes of (time, value), joined smoothly and level at each key. In templates: "t0 v0 t1 v1 ...".
struct Curve {
    std::vector<Vec2> keys;

    float Evaluate(float time) const;
};
bool ParseValue(std::string_view text, Curve& curve);

/// Runs one float along a curve. Attributes: curve, seconds.
class MaterialCurve : public Component {
protected:
    MaterialCurve(std::string_view property, Curve curve, float seconds)
        : _property(property), _curve(std::move(curve)), _duration(seconds) {}

    /// Null when the node has no visual with a material.
    Material* GetMaterial() const;
    void Run();
    void StopAt(float value);

private:
    void Configure(const Attributes& attributes) override;
    void SetValue(float value) const;

    std::string_view _property;
    Curve _curve;
    float _duration;
    Tween _tween;
};

/// Pans a picture of the sky.
class SkyPanner final : public MaterialCurve {
public:
    SkyPanner() : MaterialCurve(UiArt::kSkyPosition, {{{0, 0}, {0.4444444f, -3}, {1, -1}}}, 4.5f) {}

    void PopUpOn() { Run(); }
    void ResetPan() { StopAt(-0.5f); }

private:
    void OnCreate() override;
};

/// Fills a picture up like a glass.
class Overflow final : public MaterialCurve {
public:
    Overflow() : MaterialCurve(UiArt::kSurfaceLevel, {{{0, 0}, {0.25f, 0}, {0.65f, 1}, {1, 1}}}, 1) {}

    void Flowing();
    void FlowOff() { StopAt(0); }

private:
    void OnCreate() override;
};

/// Keeps a wallpaper's ("meaw") pattern the same size, however tall its node is.
class MeawPatternScaler final : public Component {
public:
    static constexpr float BASE_HEIGHT = 640;
    static constexpr float BASE_TILING = 2;
    static constexpr float BASE_FLOAT = 1.5f;

    bool ScrollEnabled = true;

private:
    void OnLateUpdate() override;

    std::optional<float> _originalSpeed;
};

/// Scrolls its picture's sprite along the way its node is turned. Attribute: scrollSpeed.
class RectTransformScroller final : public Component {
private:
    void Configure(const Attributes& attributes) override;
    void OnCreate() override;

    float _scrollSpeed = 0.1f;
};

} // namespace wf
