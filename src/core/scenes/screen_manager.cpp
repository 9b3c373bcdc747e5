#include "core/scenes/screen_manager.h"

#include "core/main.h"
#include "core/resources/resource_manager.h"
#include "core/resources/resource_util.h"
#include "core/scenes/scene_manager_ex.h"
#include "core/stage/stage_data.h"
#include "core/stage/stage_state.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/runtime.h"

namespace wf {
namespace {

/// Around a board that is fitted into a clearance, for its walls.
constexpr float kClearanceMargin = 0.5f;
/// A background is ten cells high, and seven twelfths of that wide.
constexpr float kBackgroundScalePerHalfHeight = 0.2f;
constexpr float kBackgroundAspect = 7.0f / 12;

} // namespace

bool ScreenManager::Initialize() {
    if (!CoreManager::Initialize())
        return false;
    Runtime::OnFrameStart.Add(this, &ScreenManager::RefitIfReshaped);
    return true;
}

Camera* ScreenManager::Camera() const {
    return wf::Camera::Main();
}

void ScreenManager::SetCamera() {
    if (Main::Scene().IsCurrent(SceneName::Game) || Main::Scene().IsEditorScene())
        SetGameCamera();
    ActiveDimUnderCat(false);
    ActiveDimOverCat(false);
    SetBackground();
}

void ScreenManager::SetGameCamera() {
    _fittedBoard = CurrentBoard ? CurrentBoard() : std::nullopt;
    FitCamera();
}

void ScreenManager::FitCamera() {
    if (!_fittedBoard || !Camera())
        return;
    _aspect = Screen::Aspect();
    float halfHeight = 0;
    if (_clearance) {
        // Cells of the same size across and down, as many design pixels each as the room allows.
        const Insets& edges = *_clearance;
        const Vec2 room = Screen::Size() - Vec2(edges.left + edges.right, edges.top + edges.bottom);
        const Vec2 needed = _fittedBoard->size + 2 * kClearanceMargin;
        const float pixelsPerCell = std::max(std::min(room.x / needed.x, room.y / needed.y), 1.0f);
        halfHeight = Screen::Size().y / pixelsPerCell / 2;
        const Vec2 roomOffset = Vec2(edges.left - edges.right, edges.bottom - edges.top) / 2.0f;
        _cameraPosition = _fittedBoard->center - roomOffset / pixelsPerCell;
    } else {
        const Vec2 needed = _fittedBoard->size + Vec2(kMargins.left + kMargins.right, kMargins.top + kMargins.bottom);
        halfHeight = std::max(needed.y, needed.x / _aspect) / 2;
        _cameraPosition = _fittedBoard->center + Vec2(0, (kMargins.top - kMargins.bottom) / 2);
    }
    _cameraSize = {_aspect * halfHeight, halfHeight};

    Camera()->SetOrthographicSize(halfHeight);
    Camera()->GetNode().SetWorldPosition(_cameraPosition);
    for (const std::string_view name : {CoreArt::kDimUnderCat, CoreArt::kDimOverCat}) {
        if (Node* dim = CameraChild(name))
            dim->SetSize(2.0f * _cameraSize);
    }
}

void ScreenManager::SetClearance(std::optional<Insets> clearance) {
    _clearance = clearance;
    FitCamera();
    SetBackground();
}

/// Unlike a phone, a window can change its shape in the middle of a stage.
void ScreenManager::RefitIfReshaped() {
    if (!_fittedBoard || _aspect == Screen::Aspect())
        return;
    FitCamera();
    SetBackground();
}

// The editor builds its stage in the room of an ordinary one, before there is a board as well as after.
void ScreenManager::SetBackground() {
    Node* background = CameraChild(CoreArt::kBackground);
    if (!background)
        return;
    const bool isEditor = Main::Scene().IsEditorScene();
    background->SetActive(isEditor || (Main::Scene().IsCurrent(SceneName::Game) && StageState::CurrentStage));
    if (!background->IsActive())
        return;
    const Difficulty difficulty = isEditor ? Difficulty::Normal : StageState::CurrentStage->Difficulty;
    background->Need<SpriteRenderer>().SetSprite(
        Main::Resource().Get<Sprite>(ResourceUtil::GetBackgroundSpriteKey(difficulty)));
    // It fills the view's height, or its width where the view is wider than the picture (the editor's window).
    const float halfHeight = Camera()->OrthographicSize();
    const float halfWidth = halfHeight * Screen::Aspect();
    background->SetScale(kBackgroundScalePerHalfHeight * std::max(halfHeight, halfWidth / kBackgroundAspect));
}

void ScreenManager::ActiveDimUnderCat(bool active) {
    if (Node* dim = CameraChild(CoreArt::kDimUnderCat))
        dim->SetActive(active);
}

void ScreenManager::ActiveDimOverCat(bool active) {
    if (Node* dim = CameraChild(CoreArt::kDimOverCat))
        dim->SetActive(active);
}

Node* ScreenManager::CameraChild(std::string_view name) const {
    return Camera() ? Camera()->GetNode().FindDirect(name) : nullptr;
}

} // namespace wf
