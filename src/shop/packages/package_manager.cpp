#include "shop/packages/package_manager.h"

#include "save/prefs.h"
#include "save/records/package_prefs.h"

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

} // namespace wf
