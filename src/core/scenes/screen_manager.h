// Fits the scene's camera to the board, and looks after what hangs from that camera: the stage's background and the
// two dims that put a booster's targets in the spotlight. A play scene gets all of it from the template "MainCamera".
#pragma once

#include "core/manager.h"
#include "engine/scene/node.h"

#include <functional>

namespace wf {

class Camera;

/// In cells, which are the world's units.
struct BoardExtent {
    Vec2 size{0};
    Vec2 center{0};
};

class ScreenManager : public CoreManager {
public:
    /// Cells kept free around the board: above it for the HUD, below it for the booster bar.
    static constexpr Insets kMargins{.left = 0.5f, .top = 4.5f, .right = 0.5f, .bottom = 5.5f};
    static constexpr Vec2 ReferenceResolution{1080, 1920};

    bool Initialize() override;
    void Clear() override {
        _fittedBoard.reset();
        _clearance.reset();
    }

    /// The play scene's camera; null when there is none.
    wf::Camera* Camera() const;
    /// Sets the camera up as the current scene wants it.
    void SetCamera();
    void SetGameCamera();
    void SetBackground();
    void ActiveDimUnderCat(bool active);
    void ActiveDimOverCat(bool active);

    /// Half the width and half the height of what the last fit shows.
    Vec2 CameraSize() const { return _cameraSize; }
    Vec2 CameraPosition() const { return _cameraPosition; }
    float Aspect() const { return _aspect; }
    float ReverseAspect() const { return 1 / _aspect; }

    /// Edges of the screen, in design pixels, that the scene's interface keeps for itself. While they are set, the
    /// board is fitted into the rest, as large as it goes; otherwise the stage's margins apply.
    void SetClearance(std::optional<Insets> clearance);

    /// The app connects this to the board. Nothing while there is no board.
    std::function<std::optional<BoardExtent>()> CurrentBoard;

private:
    Node* CameraChild(std::string_view name) const;
    void FitCamera();
    void RefitIfReshaped();

    std::optional<BoardExtent> _fittedBoard;
    std::optional<Insets> _clearance;
    Vec2 _cameraSize{0};
    Vec2 _cameraPosition{0};
    float _aspect = ReferenceResolution.x / ReferenceResolution.y;
};

} // namespace wf
