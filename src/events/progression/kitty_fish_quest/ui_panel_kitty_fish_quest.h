// The kitty fish quest's page: the present quest stage as a column of steps, one for each clear still to make, with
// the player's token on the step of the clears made. On opening it plays what the quest left for it to show: a step
// climbed, a fall back to the start, or the quest stage's end with its stamp, which hands over to the tile game.
#pragma once

#include "engine/routine/task.h"
#include "ui/base/ui_image.h"
#include "ui/screens/ui_screen.h"

namespace wf {

class UI_Button;
class UI_CompetitionProfileView;
class UI_InfoPage;
class UI_RemainTime;
class UI_Text;

/// One clear of a quest stage; it breathes until it is climbed past, and then jumps away.
class UI_KittyFishQuest_Step final : public UI_Image {
public:
    static constexpr float BREATHE_AMOUNT = 10;
    static constexpr float BREATHE_DURATION = 1.0f;

    /// `isCurrent` looks no different.
    void Set(int levelIndex, bool isCleared, bool isCurrent);
    void PlayBreathe();
    void StopBreathe();
    void PlayDisappear(Action onComplete);

private:
    void Initialize() override;
    void OnDisable() override;

    UI_Text* _txtStep = nullptr;
    Node* _imgBottom = nullptr;
    Node* _imageField = nullptr;
    Vec2 _bottomSize{};
    float _imageFieldY = 0;
    Tween _breathe;
    Tween _disappear;
};

/// The steps of one quest stage, the last clear at the top, and the player's token on them.
class UI_KittyFishQuest_StepField final : public UI {
public:
    const std::vector<UI_KittyFishQuest_Step*>& Steps() const { return _steps; }

    void CreatePlayerView();
    void SetMarkerPosition(int stepIndex);
    /// An empty tween for a step that does not exist.
    Tween MoveMarkerTo(int stepIndex);
    void HideMarker();
    Tween PlayPlayerFailed();
    /// Makes the token afresh on that step, popping in.
    Tween ResetPlayerAtStep(int stepIndex);
    Vec2 GetMarkerPosition(int stepIndex) const;
    void OnRelease() override;

private:
    void Initialize() override;
    bool IsStep(int stepIndex) const { return stepIndex >= 0 && stepIndex < static_cast<int>(_steps.size()); }
    void DestroyMarker();

    std::vector<UI_KittyFishQuest_Step*> _steps;
    Handle<UI_CompetitionProfileView> _marker;
    Tween _markerSequence;
};

/// "Greate": the stamp that lands when a quest stage is done, and waits for a tap.
class UI_Greate final : public UI {
public:
    static constexpr float DROP_DURATION = 0.3f;
    static constexpr float IMPACT_DURATION = 0.2f;
    static constexpr float LIGHT_FADE_DURATION = 0.3f;
    static constexpr float LIGHT_ROTATE_DURATION = 4;
    static constexpr float START_SCALE = 3;
    static constexpr float START_OFFSET_Y = 200;

    Task<> CoPlay();
    void Hide();
    void OnTap() { _isTapped = true; }
    void OnRelease() override;

private:
    void Initialize() override;

    Node* _imgStamp = nullptr;
    Node* _imgLight = nullptr;
    UI_Button* _btnClose = nullptr;
    Vec2 _origin{};
    Vec2 _lightScale{1};
    bool _isTapped = false;
    Tween _sequence;
    Tween _rotation;
};

class UI_Panel_KittyFishQuest final : public UI_Panel {
public:
    void Set();
    /// Puts the token where the record says and plays what is pending; for the developer panel.
    void RefreshMarkerAndAnimation();
    /// Hands over to the tile game.
    void OnStageClear();
    /// Opens or closes the developer panel; its button shows only once the developer code has been given.
    void ToggleDev();

private:
    void Initialize() override;
    void OnBeforeOpen() override;
    void OnOpenComplete() override;
    /// The time left counts down while the page is open, as the lobby icon's does.
    void OnUpdate() override;
    void OnDisable() override;
    void BuildStepField(int stage);
    void UpdateSteps(int required, int count);
    void RefreshLevelText();
    void PlacePendingStart();
    void PlayPendingAnimation();
    Task<> StepForward(int from, int to);
    Task<> StageClear(int from, int to);
    Task<> Failed();
    void OnCloseButton();

    UI_Text* _txtTitle = nullptr;
    UI_Text* _txtStage = nullptr;
    UI_Text* _txtLevel = nullptr;
    UI_Image* _imgStageIcon = nullptr;
    Node* _background = nullptr;
    UI_Greate* _greate = nullptr;
    UI_InfoPage* _infoPage = nullptr;
    UI_RemainTime* _remainTime = nullptr;
    Node* _btnDev = nullptr;
    Handle<UI_KittyFishQuest_StepField> _stepField;
    Task<> _animation;
    Handle<UI> _developPanel;
};

} // namespace wf
