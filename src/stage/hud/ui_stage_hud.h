// The top bar of a stage: retry, the level's number, the clock and the infinite-time ticket. It wears the stage's
// difficulty, and gold while time is infinite.
#pragma once

#include "ui/base/ui.h"

namespace wf {

class NyoTimer;
class TimerWarnings;
class UI_Button;
class UI_Image;
class UI_InfiniteTimeTicket_Fx;
class UI_Text;

class UI_StageHUD final : public UI {
public:
    /// Dresses the bar for the stage as it stands. It may be called any number of times.
    void Set();
    /// On the screen: where extra time and the clock booster's frost fly to.
    Vec2 GetTimerPosition() const;

    /// The ice on the clock, which the clock booster shows and hides.
    Node* TimerEffect = nullptr;

private:
    void Initialize() override;
    void OnDisable() override;

    void Dress(bool isInfinite);
    void ShowLevel();
    void ShowInfinite(bool isInfinite);
    void Listen();
    void OnTimerSecond(const NyoTimer& timer);
    void ShowTimeIncrease(int seconds);
    void SetRetryActive(bool isActive);
    void OnButtonRetry();
    void OnButtonInfiniteTimeTicket();

    UI_Image* _imgPanel = nullptr;
    UI_Image* _imgLevelInfo = nullptr;
    UI_Image* _imgTimerTitle = nullptr;
    UI_Image* _imgTime = nullptr;
    UI_Image* _imgInfinite = nullptr;
    UI_Text* _txtTime = nullptr;
    UI_Text* _txtLevel = nullptr;
    UI_Text* _txtLevelLabel = nullptr;
    UI_Button* _btnRetry = nullptr;
    UI_Button* _btnInfiniteTimeTicket = nullptr;
    TimerWarnings* _warnings = nullptr;
    Handle<UI_InfiniteTimeTicket_Fx> _infiniteFx;
    Scope _listening;
};

} // namespace wf
