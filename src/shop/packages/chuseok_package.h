// The chuseok package: bought once for "ChuseokPack", it runs thirty days and holds a box for each day of its table,
// which the player opens one by one, in any order. Buying it reaches every box at once.
#pragma once

#include "monetize/iap/product_ids.h"
#include "ui/base/ui_button.h"
#include "ui/screens/ui_screen.h"

#include <vector>

namespace wf {

class UI_IAPButton;
class UI_InfoPage;
class UI_Text;

/// Opens the package's popup; the store page shows it.
class UI_ChuseokPackageBtn final : public UI_Button {
protected:
    void Initialize() override;
};

/// Attributes: boxImg, the sprite of a day that has been reached. Children: the day buttons under "Days", in order,
/// each with its marker "GetReward"; the "Timer" with its "Timer_Text"; "btnBuy", "btnClose" and the info page.
class UI_Popup_ChuseokPackage final : public UI_Popup {
public:
    void Set();

protected:
    void Configure(const Attributes& attributes) override;
    void Initialize() override;
    void OnDisable() override;

private:
    void RefreshDays();
    void Claim(int day);
    void OnPurchaseCompleted(const Sku& sku, Vec2 position);

    std::string _boxImg;
    std::vector<UI_Button*> _dailyBtn;
    Node* _timer = nullptr;
    UI_Text* _timerText = nullptr;
    UI_IAPButton* _btnBuy = nullptr;
    UI_InfoPage* _infoPage = nullptr;
};

} // namespace wf
