/*
 * Fills the store page and keeps it current while it is shown. Initialize finds the parts, some of
 * which a layout may leave out; Set, run at each showing, gives the buy buttons their products,
 * subscribes to purchases, to the pass's resources and to the free-coin dot, and draws what
 * depends on them. OnDisable drops those three subscriptions, so a page that was disabled needs
 * Set again to follow them.
 */
#include "shop/store/ui_store.h"

#include "collection/lucky_pass/lucky_pass_manager.h"
#include "collection/lucky_pass/ui_panel_lucky_pass.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "engine/widgets/image.h"
#include "lobby/root/ui_lobby_scene.h"
#include "monetize/iap/iap.h"
#include "monetize/iap/iap_group_data.h"
#include "monetize/iap/iap_manager.h"
#include "monetize/iap/ui_item_with_condition.h"
#include "monetize/offerwall/almedia_manager.h"
#include "save/prefs.h"
#include "save/records/device/almedia_prefs.h"
#include "save/records/lucky_pass_prefs.h"
#include "save/records/play_prefs.h"
#include "shop/endless/ui_endless_reward.h"
#include "shop/packages/tiger_package.h"
#include "shop/widgets/ui_iap_button.h"
#include "ui/base/ui_text.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

// Either of two ids marks the no-ads bundle's button; Set then gives that button the id that
// IAPManager currently chooses.
bool IsNoAdsBundle(const Sku& sku) {
    return sku == Sku("NoAdsBundle") || sku == Sku("NoAdsBundleTest");
}

/// Active itself, and all the way up to `top`.
bool IsActiveUpTo(const Node& node, const Node& top) {
    // Stops on reaching `top` without testing it, so an inactive `top` does not count against the
    // node.
    for (const Node* at = &node; at && at != &top; at = at->Parent()) {
        if (!at->IsActive())
            return false;
    }
    return true;
}

} // namespace

void UI_Store::Initialize() {
    _content = Need("IAPContent");
    Need("StoreScrollView");
    _btnPass = Need<UI_Button>("UI_IAPButton_LuckyPass");
    _btnPass->SetEvent(this, [] {
        if (auto* pass = Main::UI().OpenPanelByName<UI_Panel_LuckyPass>(LuckyPassManager::PanelPrefabName()))
            pass->Set(false);
    });
    _txtPassTitle = Need<UI_Text>("txtPassTitle");
    _imgPassIcon = Need<Image>("imgPassIcon");
    _btnClose = Find("btnClose");
    _endlessReward = Find<UI_EndlessRewardBtn>();
    _tigerPackage = Find<UI_TigerPackageInfo>();
    if (Node* freeCash = Find("ProductField_FreeCash")) {
        _freeCashRedDot = freeCash->Find("imgRedDot");
        // The button may be on the field itself or beneath it; the field's own is preferred.
        UI_Button* button = freeCash->Get<UI_Button>() ? freeCash->Get<UI_Button>() : freeCash->Find<UI_Button>();
        if (button) {
            button->SetEvent(this, [] { Main::UI().OpenPopup<UI_Popup_FreeCash>()->Set(); });
        }
    }
}

void UI_Store::Set(bool showCloseButton, bool trackEvent) {
    Localize();
    if (_btnClose)
        _btnClose->SetActive(showCloseButton);

    // The buttons are gathered at the first Set only. One that is hidden at that moment, by itself
    // or by a parent below the content, is never Set by this page later.
    if (!std::exchange(_hasFoundButtons, true)) {
        for (UI_IAPButton* button : _content->FindAll<UI_IAPButton>()) {
            if (IsActiveUpTo(button->GetNode(), *_content))
                _buttons.push_back(button);
        }
    }
    IAPManager& iap = Main::IAP();
    const Sku bundle = iap.GetNoAdsBundleSkuId();
    // Buttons other than the bundle's get nullopt, which leaves them the product they already
    // have.
    for (UI_IAPButton* button : _buttons)
        button->Set(IsNoAdsBundle(button->SkuId()) ? std::optional(bundle) : std::nullopt);

    // Reported only while nothing of the no-ads group is owned, and from stage 25 on: at stage 24
    // nothing is sent.
    if (trackEvent && !iap.IsPurchased(IAPGroupData::NoAdsGroup) && Prefs::Get<PlayPrefs>().Stage.Value() >= 25)
        iap.TrackShowInAppProducts(bundle);

    IAPCallback::OnPurchaseCompleted.Add(this, &UI_Store::OnPurchasePassCompleted);
    // The pass's theme may load after the page is shown; RefreshButtons then runs again and puts
    // the icon in.
    Main::Lucky().OnLuckyResourceLoaded.Add(this, &UI_Store::RefreshButtons);
    if (_endlessReward)
        _endlessReward->Set();
    if (_tigerPackage)
        _tigerPackage->Set();
    RefreshButtons();
    UI_Popup_FreeCash::OnRedDotChanged.Add(this, &UI_Store::UpdateFreeCashRedDot);
    UpdateFreeCashRedDot();
}

void UI_Store::Localize() {
    _txtPassTitle->SetText(Main::Locale().Get("General", NameOf(Main::Lucky().LuckyPassType())));
}

void UI_Store::RefreshButtons() {
    const bool isOpen = Main::Lucky().ValidateStageLevel();
    const bool isBought = Prefs::Get<LuckyPassPrefs>().IsPurchased.Value();
    _btnPass->SetShown(isOpen && !isBought);
    LuckyPassManager& pass = Main::Lucky();
    if (const LuckyPassResurceSO* theme = pass.LuckyPassResurce()) {
        if (const Sprite* icon = pass.GetSprite(theme->Lobby.imgStoreIcon))
            _imgPassIcon->SetSprite(icon);
    }
}

void UI_Store::UpdateFreeCashRedDot() {
    if (!_freeCashRedDot)
        return;
    const AlmediaPrefs& offerWall = Prefs::Get<AlmediaPrefs>();
    // Lit between the click on the offer wall's link and the reward: dark before the click, and
    // dark again once the reward has come.
    _freeCashRedDot->SetActive(offerWall.HasClickedLink() && !offerWall.HadReward());
}

void UI_Store::OnPurchasePassCompleted() {
    RefreshAfterPurchase();
}

Task<> UI_Store::RefreshAfterPurchase() {
    // Waits a frame so that the refresh follows the other handlers of the purchase event and reads
    // what they have changed.
    co_await NextFrame();
    RefreshButtons();
    for (UIItemWithPurchaseCondition* item : GetNode().FindAll<UIItemWithPurchaseCondition>())
        item->Refresh();
    // The page also opens outside the lobby, where there may be no lobby scene to update.
    if (UI_LobbyScene* lobby = UI_LobbyScene::Current())
        lobby->IconViewValidate();
}

void UI_Store::OnDisable() {
    IAPCallback::OnPurchaseCompleted.Remove(this);
    Main::Lucky().OnLuckyResourceLoaded.Remove(this);
    UI_Popup_FreeCash::OnRedDotChanged.Remove(this);
}

} // namespace wf
