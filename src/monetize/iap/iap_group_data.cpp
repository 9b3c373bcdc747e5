/*
 * Finds the product group that an id belongs to, and judges from the saved purchase history
 * whether one product, or at least one of a list, is owned.
 */
#include "monetize/iap/iap_group_data.h"

#include "save/prefs.h"
#include "save/records/additional_prefs.h"

#include <algorithm>

namespace wf {

std::span<const std::string_view> IAPGroupData::GetGroup(std::string_view skuId) {
    for (const std::span<const std::string_view> group : AllGroups) {
        if (std::ranges::find(group, skuId) != group.end())
            return group;
    }
    return {};
}

bool IAPGroupData::IsOwned(std::string_view storeId) {
    const PurchaseInfo* info = Prefs::Get<AdditionalPrefs>().GetPurchaseInfo(storeId);
    // A cancel date that is present but empty still counts as owned.
    return info && (!info->CancelDate || info->CancelDate->empty());
}

bool IAPGroupData::IsAnyOwned(std::span<const std::string_view> storeIds) {
    return std::ranges::any_of(storeIds, IsOwned);
}

} // namespace wf
