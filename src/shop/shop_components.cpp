/*
 * Registers the shop's component types with the templates and pairs each of its panels and popups
 * with a callable that fills the screen through its own Set. The package components are registered
 * first, by a function of their own, so that one call covers both groups.
 */
#include "shop/shop_components.h"

#include "monetize/iap/ui_item_with_condition.h"
#include "shop/endless/ui_endless_reward.h"
#include "shop/offers/offer_icons.h"
#include "shop/offers/ui_popup_offer.h"
#include "shop/packages/package_components.h"
#include "shop/store/ui_panel_purchase_item.h"
#include "shop/store/ui_panel_store.h"
#include "shop/store/ui_store.h"
#include "shop/widgets/ui_horizontal_scroll_view.h"
#include "shop/widgets/ui_iap_button.h"
#include "shop/widgets/ui_iap_labels.h"
#include "ui/screens/screens.h"

namespace wf {

void RegisterShopComponents() {
    RegisterPackageComponents();
    // UI_Store looks up UIItemWithPurchaseCondition by type after a purchase to refresh each one.
    Templates::Register<UIItemWithPurchaseCondition, UIItemWithRewardCondition, UIItemWithTurnOffAds>();
    Templates::Register<UI_IAPButton, UI_OFF, UI_IAPModifierType, UI_HorizontalScrollView, UI_PageViewParent>();
    Templates::Register<UI_Store, UI_PurchaseStarterPackIcon, UI_PurchaseNoAdsIcon,
                        UI_PurchaseInfiniteTimeTicketIcon>();
    Templates::Register<UI_EndlessRewardBtn, UI_EndlessReward, UI_EndlessContents, UI_EndlessInstance>();

    // The Set methods of these screens take different arguments, so each screen has a lambda that
    // supplies fixed ones.
    Screens::Register<UI_Panel_Store>([](auto& panel) { panel.Set(); });
    Screens::Register<UI_Panel_EndlessReward>([](auto& panel) { panel.Set(); });
    // This panel cannot be filled without a booster; the Clock is also the initial value of its
    // _type and the default case of its price table.
    Screens::Register<UI_Panel_PurchaseItem>([](auto& panel) { panel.Set(ItemType::Clock); });
    Screens::Register<UI_Popup_PurchaseStarterPack>([](auto& popup) { popup.Set(); });
    Screens::Register<UI_Popup_RemoveAds>([](auto& popup) { popup.Set(); });
    Screens::Register<UI_Popup_PurchaseHardLevelPack>([](auto& popup) { popup.Set(nullptr, nullptr); });
    Screens::Register<UI_Popup_PurchaseCheerUpPack>([](auto& popup) { popup.Set(nullptr, nullptr); });
    Screens::Register<UI_Popup_PurchaseChristmasPack>([](auto& popup) { popup.Set(); });
    Screens::Register<UI_Popup_PurchaseChristmasParty>([](auto& popup) { popup.Set(); });
    Screens::Register<UI_Popup_PurchaseHalloweenPack>([](auto& popup) { popup.Set(); });
    Screens::Register<UI_Popup_PurchaseNewYearPack>([](auto& popup) { popup.Set(); });
}

} // namespace wf
