// What the shop's packs hold and when they are on sale: assets/config/Package/<type>PackageDataTable.json.
// A file that lists "Products" describes an exclusive pack; any other, a pack with rows of rewards.
#pragma once

#include "core/enums/content_enums.h"
#include "core/enums/reward_enums.h"
#include "core/time/date_time.h"

#include <vector>

namespace wf {

enum class PackageDisplayType { None, LimitedTime, Interval };
WF_ENUM_NAMES(PackageDisplayType, None, LimitedTime, Interval);

struct PackageRewardData : CollectorItem {
    /// The pack's level from which this row is unlocked.
    int Level = 0;
    /// The progress that leads from this row's level to the next.
    int RequiredValue = 0;
};

struct PackageDataTableSO {
    wf::PackageType PackageType{};
    PackageDisplayType DisplayType = PackageDisplayType::None;
    std::vector<PackageRewardData> Rewards;
    int ExposureDays = 3;
    int RestDays = 1;
    /// The lobby may offer the pack unasked.
    bool UseAutoAnnoy = false;
    int RevealLevel = 0;
    std::string GuideName;
    std::string IapSkuId;
    std::string PopupTypeName;
    DateTime StartDate;
    DateTime EndDate;
};

struct ExclusivePackProduct {
    std::string SkuId;
    std::vector<CollectorItem> Rewards;
};

struct ExclusivePackDataSO {
    wf::PackageType PackageType{};
    std::vector<ExclusivePackProduct> Products;
};

void from_json(const Json& json, PackageDataTableSO& table);
void from_json(const Json& json, ExclusivePackDataSO& pack);

} // namespace wf
