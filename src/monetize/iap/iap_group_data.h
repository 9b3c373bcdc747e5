// Products sold under several store ids: owning any id of a group is owning the group. Ownership is read from the
// local purchase history, never asked of the store.
#pragma once

#include <span>
#include <string_view>

namespace wf {

struct IAPGroupData {
    static constexpr std::string_view ChristmasPartyGroup[] = {"bpw_christmas_party_01", "bpw_christmas_party_02",
                                                               "bpw_christmas_party_03", "bpw_christmas_party_all"};
    /// The removal of ads, alone or in its two bundles.
    static constexpr std::string_view NoAdsGroup[] = {"bpw_no_ads", "bpw_no_ads_bundle", "bpw_no_ads_bundle_test"};
    static constexpr std::span<const std::string_view> AllGroups[] = {ChristmasPartyGroup, NoAdsGroup};

    /// The group that holds the store id, or an empty one.
    static std::span<const std::string_view> GetGroup(std::string_view skuId);
    /// In the history, and not cancelled.
    static bool IsOwned(std::string_view storeId);
    /// Any of them owned; false for none.
    static bool IsAnyOwned(std::span<const std::string_view> storeIds);
    /// The player has bought the removal of ads: interstitials and the banner stop, rewarded ads stay.
    static bool IsNoAdsOwned() { return IsAnyOwned(NoAdsGroup); }
};

} // namespace wf
