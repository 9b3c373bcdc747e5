// The live events' and offers' config files that the config target damages, below assets/config. The first byte of
// an input chooses one, from this list; the seeds are made in the same order.
#pragma once

#include <array>
#include <string_view>

namespace wf::fuzz {

inline constexpr std::array<std::string_view, 29> kConfigFiles = {
    "ContentsScheduleConfig.json",
    "LuckyPassDataTable.json",
    "Delivered/AprilFoolsPass.json",
    "Delivered/ChristmasPass.json",
    "Delivered/HalloweenPass.json",
    "Delivered/LuckyPass.json",
    "Delivered/MaplePass.json",
    "Delivered/MotherPass.json",
    "Delivered/SaintPatrickPass.json",
    "Delivered/ValentinePass.json",
    "Card/V1/CardDatabase.json",
    "Card/V1/CardSetDatabase.json",
    "Card/V2/CardDatabaseV2.json",
    "MysteryGemDataTableSO.json",
    "SkyCatsleDataTable.json",
    "UFORaceConfig.json",
    "SmeltFestivalConfig.json",
    "KittyFishQuestConfig.json",
    "MeowChefConfig.json",
    "Package/AprilFoolsPackageDataTable.json",
    "Package/ChuseokPackageDataTable.json",
    "Package/FamilyPackageDataTable.json",
    "Package/MeowChefPackageDataTable.json",
    "Package/OneChoicePackageDataTable.json",
    "Package/SpringPackageDataTable.json",
    "Package/TigerPackageDataTable.json",
    "Package/TravelDealPackageDataTable.json",
    "Package/ValentinePackageDataTable.json",
    "Package/WeekendPackageDataTable.json",
};

} // namespace wf::fuzz
