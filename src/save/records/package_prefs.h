// The state of the shop's packs. Only the travel deal goes to the cloud; the rest stays on the device.
#pragma once

#include "core/enums/content_enums.h"
#include "core/time/date_time.h"
#include "save/pref_data.h"

#include <map>
#include <string>

namespace wf {

// One pack's purchase. The defaults stand for a pack that was not bought, which IsPurchased relies
// on when there is no entry.
struct PackagePurchaseInfo {
    bool IsPurchased = false;
    DateTime PurchaseDate;
    DateTime EndPackageDate;

    void ListMembers(MemberList& list);
};

// Holds each part of a pack's state in a map of its own, so one part can be set while the others
// have no entry. The getters built on ValueOf leave the maps as they are; the setters create the
// entry with operator[] and pass it to Store.
class PackagePrefs final : public PrefRecord<PackagePrefs> {
public:
    static constexpr std::string_view kKey = "PackagePrefs";

    // What was never set reads as 0, or as the earliest date-time.
    int GetProgress(PackageType type) const { return ValueOf(_packageProgress, type); }
    void SetProgress(PackageType type, int value) { Store(_packageProgress[type], value); }
    int GetLevel(PackageType type) const { return ValueOf(_packageLevel, type); }
    void SetLevel(PackageType type, int value) { Store(_packageLevel[type], value); }
    DateTime GetSaleStartTime(PackageType type) const { return ValueOf(_saleStartTimes, type); }
    void SetSaleStartTime(PackageType type, DateTime value) { Store(_saleStartTimes[type], value); }
    DateTime GetLastPurchaseTime(PackageType type) const { return ValueOf(_lastPurchaseTimes, type); }
    void SetLastPurchaseTime(PackageType type, DateTime value) { Store(_lastPurchaseTimes[type], value); }
    DateTime GetLastPopupShownTime(PackageType type) const { return ValueOf(_lastPopupShownTimes, type); }
    void SetLastPopupShownTime(PackageType type, DateTime value) { Store(_lastPopupShownTimes[type], value); }

    // Reads the flag alone and not EndPackageDate, so it stays true after the period is over. A
    // caller for whom that matters has to compare the date.
    bool IsPurchased(PackageType type) const { return ValueOf(_purchasedPackages, type).IsPurchased; }
    /// A pack without an entry is given an empty one.
    PackagePurchaseInfo GetPurchaseInfo(PackageType type) { return _purchasedPackages[type]; }
    // Replaces all three fields at once; to change just one, start from the copy that
    // GetPurchaseInfo returns.
    void UpdatePurchaseInfo(PackageType type, PackagePurchaseInfo info) { Store(_purchasedPackages[type], info); }
    /// Bought now, and good for so many days.
    void SetPurchaseRecord(PackageType type, int durationDays);

    bool IsRewardReceived(PackageType type, int index) const {
        // The inner call gives an empty map for a pack without an entry, and the outer one then
        // finds no index in it, so both gaps read as false.
        return ValueOf(ValueOf(_rewardReceiveStatus, type), index);
    }
    // Both the pack's map and the entry for the index are created on the way if they are missing.
    void SetRewardReceived(PackageType type, int index) { Store(_rewardReceiveStatus[type][index], true); }

    int TravelDealTier() const { return _travelDealTier; }
    void SetTravelDealTier(int value) { Store(_travelDealTier, value); }
    const std::string& TravelDealLastSettleDate() const { return _travelDealLastSettleDate; }
    void SetTravelDealLastSettleDate(std::string value) { Store(_travelDealLastSettleDate, std::move(value)); }
    int TravelDealVariantIndex() const { return _travelDealVariantIndex; }
    void SetTravelDealVariantIndex(int value) { Store(_travelDealVariantIndex, value); }

private:
    void ListMembers(MemberList& list) override;

    // Looks a key up without inserting it, which operator[] would do. Key is deduced from both
    // arguments, so the key passed must have exactly the map's key type.
    template <class Key, class Value>
    static Value ValueOf(const std::map<Key, Value>& map, Key key) {
        const auto found = map.find(key);
        // Returned by value, since the fallback is a temporary that a reference would outlive. It
        // is 0, false, an empty map or a default struct, depending on Value.
        return found == map.end() ? Value() : found->second;
    }

    std::map<PackageType, int> _packageProgress;
    std::map<PackageType, int> _packageLevel;
    std::map<PackageType, PackagePurchaseInfo> _purchasedPackages;
    // By pack, then by reward index. An absent index means the same as false.
    std::map<PackageType, std::map<int, bool>> _rewardReceiveStatus;
    std::map<PackageType, DateTime> _saleStartTimes;
    std::map<PackageType, DateTime> _lastPurchaseTimes;
    std::map<PackageType, DateTime> _lastPopupShownTimes;
    int _travelDealTier = 0;
    std::string _travelDealLastSettleDate;
    int _travelDealVariantIndex = 0;
};

} // namespace wf
