// The festival's lobby icon: the present step's gauge, the streak's multiplier, the step's reward and the time left,
// with a strip that slides out to show the multiplier climbing. It shows what the player last saw (the records'
// display values); the reward page drives its gauge and its strip to what was earned since.
#pragma once

#include "engine/base/event.h"
#include "engine/tween/tween.h"
#include "lobby/root/lobby_icon.h"
#include "stage/results/multiplier_slider_loop.h"
#include "ui/base/ui.h"

#include <array>

namespace wf {

class Slider;
class UI_Button;
class UI_Image;
class UI_RemainTime;
class UI_Text;

class UI_SmeltFestivalProgress final : public UI, public ILobbyIcon {
public:
    /// The strip's five stops, those of the warning before a loss.
    static constexpr std::array MULTIPLIER_STEPS = MultiplierSliderLoop::MULTIPLIER_STEPS;
    static constexpr float MULTIPLIER_SLIDE_DURATION = 0.3f;
    static constexpr float MULTIPLIER_HOLD_BEFORE = 0.5f;
    static constexpr float MULTIPLIER_ANIM_DURATION = 1.2f;
    static constexpr float MULTIPLIER_HOLD_AFTER = 0.3f;

    void Set() override;
    bool ShouldShow() const override;

    /// The icon that earned points fly into.
    UI_Image* Icon() const { return _imgIcon; }
    void PunchIcon(float seconds, float scale);
    /// Fills the gauge from `prevXP` to the stored XP, through the end of one completed step at most.
    void AnimateSliderFrom(int prevXP, float seconds, Action onComplete);
    /// Slides the strip out, moves it from one multiplier to the other, and slides it back.
    void PlayMultiplierTransition(int from, int to, Action onComplete);

private:
    void Initialize() override;
    /// Keeps the time left running: the run may end while the lobby is in view.
    void OnUpdate() override;
    void OnDisable() override;

    void ShowGauge(int xp, int required);
    void ShowReward(int step);
    void ShowStrip(float visibility);
    void HideStrip();
    void RefreshStripOffsets();
    void ShowStripStop(float stop);
    /// A fill or a transition that is cut short still hides what it showed and calls back, so that nothing waits on it.
    void FinishFill();
    void FinishMultiplier();

    Slider* _slider = nullptr;
    UI_Text* _txtFire = nullptr;
    UI_Text* _txtSliderValue = nullptr;
    UI_Text* _txtReward = nullptr;
    UI_Image* _imgReward = nullptr;
    UI_Image* _imgIcon = nullptr;
    UI_RemainTime* _remainTime = nullptr;
    Node* _strip = nullptr;
    Node* _stripBackground = nullptr;
    Slider* _stripSlider = nullptr;
    UI_Text* _txtHandle = nullptr;

    Tween _fill;
    Tween _punch;
    Vec2 _iconScale{1};
    bool _isAnimatingSlider = false;
    Action _onFillComplete;

    Vec2 _stripShown{0};
    Vec2 _stripHidden{0};
    float _stripVisibility = 0;
    bool _isMultiplierAnimating = false;
    Tween _multiplierSequence;
    Action _onMultiplierComplete;
};

} // namespace wf
