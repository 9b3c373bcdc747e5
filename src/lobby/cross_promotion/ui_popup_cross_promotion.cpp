/*
 * Lists the promoted games and passes presses on to CrossPromotionManager, which owns the state.
 * An item reports a press with its state and position through a callback; the popup then either
 * claims the reward or starts the wait and opens the link, and redraws the items. Labels are read
 * again when the popup is enabled, when the game regains focus and after a press that changed
 * something.
 */
#include "lobby/cross_promotion/ui_popup_cross_promotion.h"

#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "core/resources/resource_util.h"
#include "engine/runtime/runtime.h"
#include "lobby/lobby_art.h"
#include "platform/device/link_opener.h"
#include "ui/base/ui_text.h"
#include "ui/screens/ui_manager.h"

namespace wf {

// ---- UI_CrossPromotionItem

void UI_CrossPromotionItem::Initialize() {
    _imgGame = Need<UI_Image>("imgGame");
    _imgIcon = Need<UI_Image>("imgIcon");
    _txtValue = Need<UI_Text>("txtValue");
    _btnGo = Need<UI_Button>("btnGo");
    _txtBtnLabel = Need<UI_Text>("btnGo/txtButton");
    // The button and the item around it answer separately: the button can claim, the item can only
    // start the wait or open the link.
    _btnGo->SetEvent(this, &UI_CrossPromotionItem::OnButtonGo);
    SetEvent(this, &UI_CrossPromotionItem::OnButtonItem);
}

void UI_CrossPromotionItem::Set(const PromotionData& data, Callback onClick) {
    // The item keeps its own copy, which later presses and refreshes read.
    _data = data;
    _onClickCallback = std::move(onClick);
    if (!data.icon.empty()) {
        _imgGame->SetSprite(data.icon);
        _imgIcon->SetSprite(ResourceUtil::GetSpriteKeyFromItemType(CollectorItemType::Currency, data.reward));
    }
    _txtValue->SetText(data.reward);
    RefreshState();
}

void UI_CrossPromotionItem::RefreshState() {
    const PromoState state = Main::CrossPromotion().GetState(_data.id);
    // The labels are indexed by the state's value, so their order must follow PromoState: Ready 0,
    // Pending 1, Claimable 2, Received 3.
    _txtBtnLabel->SetText(Main::Locale().Get("General", LobbyArt::kPromotionLabels[static_cast<size_t>(state)]));
    // A button that cannot be pressed turns grey, and its word stays as clear as on a green one.
    const bool isPressable = state == PromoState::Ready || state == PromoState::Claimable;
    _btnGo->SetActive(isPressable, false);
    _btnGo->SetSprite(isPressable ? LobbyArt::kPromotionButton : LobbyArt::kIdlePromotionButton);
    _txtBtnLabel->SetMaterial(isPressable ? TMPMaterialType::Green : TMPMaterialType::Black);
    // Once the reward is paid, its icon and amount disappear.
    _imgIcon->SetShown(state != PromoState::Received);
    _txtValue->SetShown(state != PromoState::Received);
}

void UI_CrossPromotionItem::OnButtonGo() {
    // The state is asked for again, since a wait may have ended after the label was last drawn.
    const PromoState state = Main::CrossPromotion().GetState(_data.id);
    if ((state == PromoState::Ready || state == PromoState::Claimable) && _onClickCallback)
        _onClickCallback(_data, state, GetNode().WorldPosition());
}

void UI_CrossPromotionItem::OnButtonItem() {
    const PromoState state = Main::CrossPromotion().GetState(_data.id);
    // A first press on the item counts like one on the button, so it starts the wait too. In the
    // other states it just opens the page again, and a claimable reward stays unclaimed.
    if (state == PromoState::Ready) {
        if (_onClickCallback)
            _onClickCallback(_data, state, GetNode().WorldPosition());
    } else if (!_data.url.empty()) {
        Services::Get<LinkOpener>().Open(_data.url);
    }
}

// ---- UI_Popup_CrossPromotion

void UI_Popup_CrossPromotion::Initialize() {
    _itemParent = Need("GameList");
    Need<UI_Button>("btnClose")->SetEvent(this, [this] { Close(); });
}

void UI_Popup_CrossPromotion::Set() {
    // Set can be called repeatedly: the old items go first, and handles that hold nothing are
    // passed over.
    for (const Handle<UI_CrossPromotionItem>& item : _createdItems) {
        if (item)
            Main::UI().Destroy(item.Get());
    }
    // Cleared before the config is looked at, so without a config the list is simply empty.
    _createdItems.clear();
    const CrossPromotionConfigSO* config = Main::CrossPromotion().Config();
    if (!config)
        return;
    for (const PromotionData& data : config->List) {
        auto* item = Main::UI().CreateComponent<UI_CrossPromotionItem>(_itemParent);
        item->GetNode().SetScale(1);
        item->SetShown(true);
        item->Set(data, [this](const PromotionData& clicked, PromoState state, Vec2 position) {
            OnClickItem(clicked, state, position);
        });
        _createdItems.emplace_back(item);
    }
}

void UI_Popup_CrossPromotion::OnClickItem(const PromotionData& data, PromoState state, Vec2 position) {
    CrossPromotionManager& promotion = Main::CrossPromotion();
    if (state == PromoState::Claimable) {
        // A refused claim changes nothing, so there is nothing to redraw.
        if (!promotion.ClaimReward(data.id, data.reward, position))
            return;
    } else if (state == PromoState::Ready && !data.url.empty()) {
        // The wait is started before the link takes the player away, and the redraw below then
        // shows it as Pending. Back after 75 seconds, the player finds the reward claimable; after
        // 20, still pending. A game without a link starts no wait.
        promotion.StartTimer(data.id);
        Services::Get<LinkOpener>().Open(data.url);
    } else {
        return;
    }
    RefreshAllItems();
}

void UI_Popup_CrossPromotion::OnEnable() {
    UI_Popup::OnEnable();
    // Items that outlived an earlier showing may carry old labels. Those created later by Set draw
    // themselves.
    RefreshAllItems();
    // A player back from the other game's page finds its wait counted.
    Runtime::OnFocusChanged.Add(this, [this](bool hasFocus) {
        if (hasFocus)
            RefreshAllItems();
    });
}

void UI_Popup_CrossPromotion::OnDisable() {
    // Undoes the subscription made in OnEnable, so a hidden popup no longer reacts to focus.
    Runtime::OnFocusChanged.Remove(this);
    UI_Popup::OnDisable();
}

void UI_Popup_CrossPromotion::RefreshAllItems() {
    for (const Handle<UI_CrossPromotionItem>& item : _createdItems) {
        if (item && item->GetNode().IsActiveInHierarchy())
            item->RefreshState();
    }
}

} // namespace wf
