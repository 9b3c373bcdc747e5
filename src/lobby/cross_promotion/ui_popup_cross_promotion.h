// The list of our other games, each with the coins that it pays once its link has been followed.
#pragma once

#include "lobby/cross_promotion/cross_promotion_manager.h"
#include "ui/base/ui_button.h"
#include "ui/screens/ui_screen.h"

#include <functional>

namespace wf {

class UI_Text;

class UI_CrossPromotionItem final : public UI_Button {
public:
    using Callback = std::function<void(const PromotionData&, PromoState, Vec2)>;

    void Set(const PromotionData& data, Callback onClick);
    void RefreshState();

private:
    void Initialize() override;
    void OnButtonGo();
    void OnButtonItem();

    /// The game's own icon, on the card that is the item's picture.
    UI_Image* _imgGame = nullptr;
    UI_Image* _imgIcon = nullptr;
    UI_Text* _txtValue = nullptr;
    UI_Button* _btnGo = nullptr;
    UI_Text* _txtBtnLabel = nullptr;
    PromotionData _data;
    Callback _onClickCallback;
};

class UI_Popup_CrossPromotion final : public UI_Popup {
public:
    void Set();
    void OnClickItem(const PromotionData& data, PromoState state, Vec2 position);

private:
    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void RefreshAllItems();

    Node* _itemParent = nullptr;
    std::vector<Handle<UI_CrossPromotionItem>> _createdItems;
};

} // namespace wf
