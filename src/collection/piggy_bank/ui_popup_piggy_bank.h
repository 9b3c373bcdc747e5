// The piggy bank's popup: the bank with its gold and its two marks, and, once it can be bought, the button that buys
// it. The manager pays a purchase; the popup then closes and sends the coins off from its button.
#pragma once

#include "collection/piggy_bank/piggy_bank_manager.h"
#include "engine/tween/tween.h"
#include "ui/screens/ui_screen.h"

namespace wf {

class Slider;
class UI_IAPButton;
class UI_Image;
class UI_InfoPage;
class UI_RemainTime;
class UI_Text;

class UI_Popup_PiggyBank final : public UI_Popup {
public:
    /// The middle and full marks before a purchase (0, 1) and after one (2, 3).
    static constexpr std::array<std::string_view, 4> progressRewards = {
        "PiggyBank_Mark_Mid", "PiggyBank_Mark_Full", "PiggyBank_Mark_Mid_Gold", "PiggyBank_Mark_Full_Gold"};
    /// Before and after a purchase.
    static constexpr std::array<std::string_view, 2> saleIcons = {"PiggyBank_Sale_01", "PiggyBank_Sale_02"};

    void Set();
    void Refresh();
    /// The manager has paid a purchase of the bank.
    void OnPurchasePaid(int amount);

private:
    void Initialize() override;
    void OnDisable() override;
    void OnButtonInfo();
    void StartShake();
    void OnPurchaseButton();

    PiggyBankState _state = PiggyBankState::Accumulating;
    Node* _textBoxField = nullptr;
    UI_Text* _txtDesc01 = nullptr;
    UI_Text* _txtDesc02 = nullptr;
    UI_Image* _imgMiddle = nullptr;
    UI_Image* _imgFinal = nullptr;
    UI_Image* _imgSale = nullptr;
    UI_Image* _imgPiggyGold = nullptr;
    UI_Text* _txtAmount = nullptr;
    Slider* _progressBar = nullptr;
    UI_IAPButton* _btnPurchase = nullptr;
    UI_InfoPage* _infoPage = nullptr;
    UI_RemainTime* _remainTime = nullptr;
    Tween _piggyGoldTween;
};

} // namespace wf
