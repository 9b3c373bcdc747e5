/*
 * Names the packs' state for the save format and stamps a purchase with the period for which it is
 * good.
 */
#include "save/records/package_prefs.h"

#include "save/format/member_list.h"

namespace wf {

void PackagePurchaseInfo::ListMembers(MemberList& list) {
    list.Add("IsPurchased", IsPurchased, "IsPurchased");
    list.Add("PurchaseDate", PurchaseDate, "PurchaseDate");
    list.Add("EndPackageDate", EndPackageDate, "EndPackageDate");
}

void PackagePrefs::ListMembers(MemberList& list) {
    // These maps have no third argument, the name used for the cloud, which is what keeps them on
    // the device.
    list.Add("_packageProgress", _packageProgress);
    list.Add("_packageLevel", _packageLevel);
    list.Add("_purchasedPackages", _purchasedPackages);
    list.Add("_rewardReceiveStatus", _rewardReceiveStatus);
    list.Add("_saleStartTimes", _saleStartTimes);
    list.Add("_lastPurchaseTimes", _lastPurchaseTimes);
    list.Add("_lastPopupShownTimes", _lastPopupShownTimes);
    list.Add("_travelDealTier", _travelDealTier, "TravelDealTier");
    list.Add("_travelDealLastSettleDate", _travelDealLastSettleDate, "TravelDealLastSettleDate");
    list.Add("_travelDealVariantIndex", _travelDealVariantIndex, "TravelDealVariantIndex");
}

void PackagePrefs::SetPurchaseRecord(PackageType type, int durationDays) {
    // The clock is read once so that both dates start from one instant: with 7 days, the end is
    // exactly seven days after the purchase.
    const DateTime now = DateTime::UtcNow();
    // The whole entry is replaced, so buying again restarts the period instead of extending it.
    UpdatePurchaseInfo(type, {.IsPurchased = true, .PurchaseDate = now, .EndPackageDate = now.AddDays(durationDays)});
}

} // namespace wf
