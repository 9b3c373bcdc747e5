// The celebration of a win: three stars, confetti, and a cat that leaps into its box. The player takes the coins, or
// twice as many for watching an ad, and goes on: straight to the next stage at first, and later through the lobby.
#pragma once

#include "ui/screens/ui_screen.h"

namespace wf {

class SpineController;
class UI_Button;
class UI_Image;
class UI_SkyCatsleCompleted;
class UI_UFORaceCompleted;

class UI_Panel_StageCompleted final : public UI_Panel {
public:
    void Set();

private:
    void Initialize() override;

    void DressCat(std::string_view coat);
    void PlayEntrance();
    void AppendStar(Tween sequence, Node& star);
    void AppendLeap(Tween sequence);
    void AppendButton(Tween sequence, UI_Button& button);
    void ShowEventWidgets();

    void OnButtonContinue();
    void OnButtonAdReward();
    void OnAdResult(bool isEarned);
    /// Flies coins that have been added already from a button to the counter.
    void FlyCoins(int amount, const UI_Button& from, Action then);
    void GoOn();

    /// The jumps take turns, from one win to the next.
    static inline size_t _animIndex = 0;

    std::vector<Node*> _stars;
    UI_Image* _imgTitle = nullptr;
    SpineController* _cat = nullptr;
    UI_Button* _btnAdReward = nullptr;
    UI_Button* _btnContinue = nullptr;
    UI_SkyCatsleCompleted* _skyCatsle = nullptr;
    UI_UFORaceCompleted* _ufoRace = nullptr;
    Tween _entrance;
    /// The stage that was won.
    int _level = 0;
    bool _buttonActivated = false;
};

} // namespace wf
