// More lives: all of them for coins, one for watching an ad, or an offer from the store.
#pragma once

#include "ui/screens/ui_screen.h"

namespace wf {

class UI_Button;
class UI_HorizontalScrollView;
class UI_Image;
class UI_Price;
class UI_Text;

class UI_Popup_LivesRefill final : public UI_Popup {
public:
    void Set();

private:
    void Initialize() override;
    void OnDisable() override;

    void ShowLives();
    void OnButtonReward();
    void OnButtonRefill();
    void OnButtonClose();
    /// Flies lives that have been added already from a button to the counter.
    void FlyLives(int amount, const UI_Button& from);

    UI_Price* _txtCurrency = nullptr;
    UI_Text* _txtLivesCount = nullptr;
    /// What the lives counter's time stands for.
    UI_Text* _txtNext = nullptr;
    UI_Image* _imgIcon = nullptr;
    UI_Button* _btnReward = nullptr;
    UI_Button* _btnRefill = nullptr;
    /// Unlimited lives for money.
    UI_HorizontalScrollView* _scrollView = nullptr;
    /// False while an ad plays or lives fly.
    bool _buttonActivated = false;
};

} // namespace wf
