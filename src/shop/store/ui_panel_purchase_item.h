// Sells one booster for coins. The stage's booster bar opens it for a booster that has run out. With too few coins, its
// buy button goes to the store, and the panel comes back when the store closes.
#pragma once

#include "core/enums/reward_enums.h"
#include "engine/base/math.h"
#include "ui/screens/ui_screen.h"

namespace wf {

class CurrencyPrefs;
class UI_Image;
class UI_Text;

class UI_Panel_PurchaseItem final : public UI_Panel {
public:
    static constexpr Color InsufficientColor{1, 0, 0, 1};

    void Set(ItemType type);
    ItemType Type() const { return _type; }

protected:
    void Initialize() override;
    void OnDisable() override;

private:
    void SetText();
    void OnButtonPurchase();
    void OnItemReceived();

    ItemType _type = ItemType::Clock;
    int _price = 0;
    int _quantity = 0;
    Color _defaultPriceColor;
    bool _isArmed = false;
    CurrencyPrefs* _currency = nullptr;
    UI_Image* _imgIcon = nullptr;
    UI_Text* _txtItemName = nullptr;
    UI_Text* _txtDescription = nullptr;
    UI_Text* _txtPrice = nullptr;
    UI_Text* _txtQuantity = nullptr;
};

} // namespace wf
