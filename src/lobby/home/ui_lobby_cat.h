// The home tab's cat and its cushion. After a cleared stage the cushion is empty until a hole opens in the air above
// it and a new cat drops out.
#pragma once

#include "core/stage/stage_enums.h"
#include "engine/routine/task.h"
#include "ui/base/ui.h"

namespace wf {

class LobbyCatSpineController;
class SpineCatTouchHandler;
class UI_Image;

class UI_LobbyCat final : public UI {
public:
    /// A cat of any coat, on the cushion of the next stage's difficulty.
    void Set(Difficulty difficulty);
    /// Hides the cat until the lobby has shown its rewards and popups, and then lets it drop in.
    void EnterAfterGreetings();

private:
    void Initialize() override;
    void OnEnable() override { TryPlayPendingCatAnimation(); }
    void OnDisable() override;

    void OnGreetingsOver();
    void TryPlayPendingCatAnimation();
    Task<> LobbyCatAnimation();
    void ResetLobbyCatState();
    void SeatCat();
    void ShowCushion();

    LobbyCatSpineController* _spineCatController = nullptr;
    SpineCatTouchHandler* _spineCatTouchHandler = nullptr;
    Node* _spineField = nullptr;
    Node* _uiHole = nullptr;
    UI_Image* _imgHole = nullptr;
    UI_Image* _imgHoleMask = nullptr;
    UI_Image* _imgCushion = nullptr;
    Difficulty _currentDifficulty = Difficulty::Normal;
    bool _pendingCatAnimation = false;
    Task<> _lobbyCatCoroutine;
};

} // namespace wf
