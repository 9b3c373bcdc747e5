/*
 * Keeps a list of the enabled cameras, newest first, from which the main one is chosen, and turns
 * a camera's position and half height into the transform from world to screen.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"
#include "engine/scene/attributes.h"
#include "engine/scene/world.h"

namespace wf {
namespace {

/// The latest first.
std::vector<Camera*> enabledCameras;

Transform ViewFrom(Vec2 position, float halfHeight) {
    const Vec2 center = Screen::Size() / 2.0f;
    // The camera's position lands on the screen's centre. On a screen 1000 high, a half height of
    // 8 gives 500 / 8 = 62.5 screen units to a world unit; it must not be zero.
    const float scale = center.y / halfHeight;
    return Transform::Of(center - position * scale, 0, Vec2(scale));
}

} // namespace

Camera* Camera::Main() {
    for (Camera* camera : enabledCameras) {
        if (camera->GetNode().IsWithin(World::ActiveScene()))
            return camera;
    }
    return enabledCameras.empty() ? nullptr : enabledCameras.front();
}

Transform Camera::MainView() {
    const Camera* camera = Main();
    return camera ? camera->View() : ViewFrom(Vec2(0), kNaturalHalfHeight);
}

Transform Camera::View() const {
    return ViewFrom(GetNode().WorldPosition(), _halfHeight);
}

void Camera::Configure(const Attributes& attributes) {
    attributes.Read("halfHeight", _halfHeight);
    attributes.Read("background", _background);
}

void Camera::OnEnable() {
    enabledCameras.insert(enabledCameras.begin(), this);
}

void Camera::OnDisable() {
    std::erase(enabledCameras, this);
}

} // namespace wf
