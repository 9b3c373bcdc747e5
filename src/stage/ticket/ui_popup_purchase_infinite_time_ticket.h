// Sells infinite-time tickets. The first time it opens it explains them, and the first ticket is a gift.
#pragma once

#include "ui/screens/ui_screen.h"

namespace wf {

class UI_IAPButton;
class UI_InfoPage;

class UI_Popup_PurchaseInfiniteTimeTicket final : public UI_Popup {
public:
    void Set();

private:
    void Initialize() override;
    void OnDisable() override;

    void ShowOwned();
    void OnInfoButton();
    void GetFirstReward();

    UI_InfoPage* _infoPage = nullptr;
    std::vector<UI_IAPButton*> _purchaseButtons;
};

} // namespace wf
