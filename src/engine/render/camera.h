// The orthographic camera through which the world is seen. It looks at its node's position.
#pragma once

#include "engine/render/visual.h"

namespace wf {

/// Attributes: halfHeight, background.
class Camera final : public Component {
public:
    /// Shows a design pixel of the world's art as a design pixel of the screen.
    static constexpr float kNaturalHalfHeight = 8;

    /// The camera of the active scene, or else the last one enabled. Null when there is none.
    static Camera* Main();
    /// From the world to the screen, by the main camera; without one, as a new camera at the origin would.
    static Transform MainView();

    /// Half the height of what it sees, in world units.
    float OrthographicSize() const { return _halfHeight; }
    void SetOrthographicSize(float halfHeight) { _halfHeight = halfHeight; }
    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }

    Transform View() const;
    Vec2 WorldToScreen(Vec2 point) const { return View().Point(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return View().Inverse().Point(point); }

private:
    void Configure(const Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override;

    float _halfHeight = kNaturalHalfHeight;
    Color _background = Color::Black();
};

} // namespace wf
