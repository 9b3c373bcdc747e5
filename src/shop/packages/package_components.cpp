/*
 * Registers the packs' component classes as templates, and their popups as screens, each with a
 * function that fills the popup through its Set. It is a single call that keeps no state of its
 * own, and the types come from the pack headers included here.
 */
#include "shop/packages/package_components.h"

#include "shop/offers/offer_icons.h"
#include "shop/packages/chuseok_package.h"
#include "shop/packages/exclusive_pack_popups.h"
#include "shop/packages/lucky_pass_effects.h"
#include "shop/packages/package_pack_popups.h"
#include "shop/packages/tiger_package.h"
#include "ui/screens/screens.h"

namespace wf {

void RegisterPackageComponents() {
    Templates::Register<UI_TigerPackageInfo, UI_TigerPackageItem, UI_ChuseokPackageBtn>();
    Templates::Register<UI_PurchaseWeekendPackIcon, UI_PurchaseOneChoicePackIcon, UI_PurchaseTravelDealPackIcon,
                        UI_PurchaseMeowChefPackIcon, UI_PurchaseSpringPack, UI_PurchaseAprilFoolsPackIcon,
                        UI_PurchaseFamilyPackIcon, UI_PurchaseValentinePack>();
    Templates::Register<UI_PurchaseChristmasPack, UI_PurchaseChristmasParty, UI_PurchaseHalloweenPack,
                        UI_PurchaseNewYearPack, UI_PurchaseCheerUpPack>();
    // The holder comes with the seven effects that LuckyPassEffectFactory can create. Their shared
    // bases are left out, since just the final classes are made; a new effect class belongs in
    // this list as well as in the factory.
    Templates::Register<LuckyPassMainEffect, CherryBlossomEffect, HeartEmptyEffect, HeartFillEffect, SnowEffect,
                        ShakeStarEffect, ShakeCloverEffect, MaplePassEffect>();

    Screens::Register<UI_Popup_TigerPackage>([](auto& popup) { popup.Set(); });
    Screens::Register<UI_Popup_PurchaseWeekendPack>([](auto& popup) { popup.Set(); });
    Screens::Register<UI_Popup_PurchaseOneChoicePack>([](auto& popup) { popup.Set(); });
    Screens::Register<UI_Popup_PurchaseTravelDealPack>([](auto& popup) { popup.Set(); });
    Screens::Register<UI_Popup_PurchaseMeowChefPack>([](auto& popup) { popup.Set(); });
    Screens::Register<UI_Popup_PurchaseValentinePack>([](auto& popup) { popup.Set(); });
    Screens::Register<UI_Popup_PurchaseSpringPack>([](auto& popup) { popup.Set(); });
    Screens::Register<UI_Popup_PurchaseAprilFoolsPack>([](auto& popup) { popup.Set(); });
    Screens::Register<UI_Popup_PurchaseFamilyPack>([](auto& popup) { popup.Set(); });
    Screens::Register<UI_Popup_ChuseokPackage>([](auto& popup) { popup.Set(); });
    // Set takes a list of rows here, unlike in the popups above, so two fixed ones are given: 1000
    // of Currency and 2 of Clock.
    Screens::Register<UI_Popup_TigerPackageReveal>([](auto& popup) {
        popup.Set({{{CollectorItemType::Currency, 1000}, 1, 5}, {{CollectorItemType::Clock, 2}, 2, 5}});
    });
}

} // namespace wf
