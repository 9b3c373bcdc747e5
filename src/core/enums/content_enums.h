// The kinds of things in the shop, the collections and the live events that saves, sprite names and screens share.
#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace wf {

/// Chuseok is the Korean harvest festival.
enum class PackageType {
    // DataManager builds each pack's file name from the enumerator's name, and the file repeats it
    // in its PackageType member. Renaming one means changing both.
    Tiger,
    Chuseok,
    Valentine,
    Spring,
    AprilFools,
    Weekend,
    OneChoice,
    TravelDeal,
    Family,
    MeowChef
};
// Keep this list in step with the enumeration above: the packs to load and the names in their
// files are found through it.
WF_ENUM_NAMES(PackageType, Tiger, Chuseok, Valentine, Spring, AprilFools, Weekend, OneChoice, TravelDeal, Family,
              MeowChef);

enum class LuckyPassType {
    LuckyPass,
    HalloweenPass,
    MaplePass,
    ChristmasPass,
    ValentinePass,
    SaintPatrickPass,
    AprilFoolsPass,
    MotherPass
};
WF_ENUM_NAMES(LuckyPassType, LuckyPass, HalloweenPass, MaplePass, ChristmasPass, ValentinePass, SaintPatrickPass,
              AprilFoolsPass, MotherPass);

enum class CardPackType { Brown, Blue, Green, Pink, Navy };
WF_ENUM_NAMES(CardPackType, Brown, Blue, Green, Pink, Navy);

// Counting from 1 makes the number equal the stars, so Star3 is 3. Gold follows as 6, and 0 is no
// rarity.
enum class CardRarity { Star1 = 1, Star2, Star3, Star4, Star5, Gold };
WF_ENUM_NAMES(CardRarity, Star1, Star2, Star3, Star4, Star5, Gold);

enum class CardSeasonVersion { V1, V2 };
WF_ENUM_NAMES(CardSeasonVersion, V1, V2);

// Has no list of names, so Config::Read cannot take it from a file by name.
enum class CardSeasonStatus { Before, Active, After };

enum class MysteryGemType { Orange, Purple, Red, Pink, Blue };
WF_ENUM_NAMES(MysteryGemType, Orange, Purple, Red, Pink, Blue);

enum class MysteryGemMissionType {
    SuperHardClear,
    CurrencyCollect,
    MetaFishFeed,
    SkyCatsleFloor,
    CardCollect,
    StageClear,
    UFORace
};
WF_ENUM_NAMES(MysteryGemMissionType, SuperHardClear, CurrencyCollect, MetaFishFeed, SkyCatsleFloor, CardCollect,
              StageClear, UFORace);

// None lies below zero, so the real boards count from 0: Weekly 0, World 1, Country 2. A zeroed
// value therefore means Weekly, not None.
enum class LeaderboardType { None = -1, Weekly, World, Country };

// Here None is 0, so a zeroed state means no race.
enum class UFORaceState { None, Waiting, Racing, Won, Lost };

enum class UFORacePanelType { StageComplete, Lobby };

enum class SkyCastleFloorType : uint8_t { First, Normal, CheckPoint, Last };

} // namespace wf
