// Products that the store sells under several ids: owning any one of a group counts as owning them all.
#pragma once

#include "monetize/iap/product_ids.h"

#include <vector>

namespace wf {

struct IAPGroupData {
    static inline const std::vector<StoreId> ChristmasPartyGroup{
        StoreId("bpw_christmas_party_01"), StoreId("bpw_christmas_party_02"), StoreId("bpw_christmas_party_03"),
        StoreId("bpw_christmas_party_all")};
    /// The no-ads product and the two bundles that include it.
    static inline const std::vector<StoreId> NoAdsGroup{StoreId("bpw_no_ads"), StoreId("bpw_no_ads_bundle"),
                                                        StoreId("bpw_no_ads_bundle_test")};
    static inline const std::vector<const std::vector<StoreId>*> AllGroups{&ChristmasPartyGroup, &NoAdsGroup};

    /// The first group that holds the id, or null.
    static const std::vector<StoreId>* GetGroup(const StoreId& id) {
        for (const std::vector<StoreId>* group : AllGroups) {
            if (std::ranges::find(*group, id) != group->end())
                return group;
        }
        return nullptr;
    }
};

} // namespace wf
