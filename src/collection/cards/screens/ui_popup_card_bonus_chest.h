// The bonus chests: duplicate cards earn points, and points buy chests of packs and boosters.
#pragma once

#include "collection/cards/card_data.h"
#include "ui/screens/ui_screen.h"

namespace wf {

class UI_Button;
class UI_Button_Message;
class UI_Text;

/// One chest: its price in points, and a bubble that lists what it holds.
class UI_Card_BonusChest final : public UI {
public:
    void Set(const BonusChestData& data);
    void Refresh();

private:
    void Initialize() override;
    void OnClickPurchase();
    void SendPurchaseEvent() const;

    UI_Button* _btnPurchase = nullptr;
    UI_Text* _txtCost = nullptr;
    UI_Button_Message* _btnMessage = nullptr;
    BonusChestData _data;
    /// It is shaking its head at a player who lacks the points.
    bool _isAnim = false;
};

class UI_Popup_Card_BonusChest final : public UI_Popup {
public:
    void Set();

private:
    void Initialize() override;
    void OnRefresh();

    UI_Text* _txtCount = nullptr;
    Node* _subContent = nullptr;
    std::vector<UI_Card_BonusChest*> _chests;
    int _bonusPoint = 0;
};

} // namespace wf
