#include "shop/packages/package_manager.h"

#include "core/def.h"
#include "core/main.h"
#include "monetize/iap/iap_manager.h"
#include "save/prefs.h"
#include "save/records/guide_prefs.h"
#include "save/records/package_prefs.h"
#include "save/records/play_prefs.h"
#include "shop/offers/ui_popup_offer.h"
#include "ui/screens/annoy_manager.h"

namespace wf {

void PackageManager::ValidatePurchase() {
    PackagePrefs& prefs = Prefs::Get<PackagePrefs>();
    for (const PackageType type : EnumValues<PackageType>()) {
        auto purchase = prefs.GetPurchaseInfo(type);
        if (purchase.PurchaseDate == DateTime{} || purchase.IsPurchased)
            continue;
        purchase.IsPurchased = true;
        prefs.UpdatePurchaseInfo(type, purchase);
    }
}

void PackageManager::EnqueueAnnoying() {
    // The popup marks its guide seen as it first opens, so it comes once.
    if (Prefs::Get<PlayPrefs>().Stage.Value() >= Def::LEVEL_STARTERPACK_REVEAL &&
        !Prefs::Get<GuidePrefs>().GetGuide(Def::GUIDE_NAME_STARTERPACK) &&
        !Main::IAP().IsPurchased(StoreId("bpw_starter_pack")))
        Main::Annoy().EnqueuePopup<UI_Popup_PurchaseStarterPack>();
}

} // namespace wf
