// What a player can own or be given: boosters, kinds of reward, and one reward as every source hands it over.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/json_fwd.h"

namespace wf {

/// The boosters. A "churu" is a cat treat.
enum class ItemType { None = -1, Clock, Balloon, Churu, Rocket };
WF_ENUM_NAMES(ItemType, None, Clock, Balloon, Churu, Rocket);

enum class CollectorItemType {
    None = -1,
    Currency,
    Lives,
    UnlimitedLives, ///< counted in minutes
    MaxLives,
    Clock,
    Balloon,
    Churu,
    Rocket,
    InfiniteTimeTicket,
    Elixir,
    LuckyPass = 100,
    MetaCurrency, ///< the fish of the journey
    SkyCatsle,    ///< the sky castle, a pun
    EndlessLeague,
    PiggyBankGold,
    ProfileAvatar = 300,
    ProfileFrame,
    ExtraTime = 400,
    CardPackBrown = 500,
    CardPackBlue,
    CardPackGreen,
    CardPackPink,
    CardPackNavy,
    CardDuplicate,
};
WF_ENUM_NAMES(CollectorItemType, None, Currency, Lives, UnlimitedLives, MaxLives, Clock, Balloon, Churu, Rocket,
              InfiniteTimeTicket, Elixir, LuckyPass, MetaCurrency, SkyCatsle, EndlessLeague, PiggyBankGold,
              ProfileAvatar, ProfileFrame, ExtraTime, CardPackBrown, CardPackBlue, CardPackGreen, CardPackPink,
              CardPackNavy, CardDuplicate);

/// An avatar and a frame that are unlocked together.
enum class ProfileGroup {
    None,
    LuckyPass,
    TigerPack,
    HalloweenPack,
    ChristmasPass,
    NewYearPack,
    TravelCollection,
    ValentinePass,
    ValentinePack,
    SaintPatrickPass,
    SpringPack,
    AprilFoolsPass,
    AprilFoolsPack,
    FreeCash,
    AnimalFriendsCollection,
    MotherPass,
    FamilyPack
};
WF_ENUM_NAMES(ProfileGroup, None, LuckyPass, TigerPack, HalloweenPack, ChristmasPass, NewYearPack, TravelCollection,
              ValentinePass, ValentinePack, SaintPatrickPass, SpringPack, AprilFoolsPass, AprilFoolsPack, FreeCash,
              AnimalFriendsCollection, MotherPass, FamilyPack);

/// One reward.
struct CollectorItem {
    CollectorItemType Type = CollectorItemType::Currency;
    int Amount = 0;
    ProfileGroup Profile = ProfileGroup::None;

    bool operator==(const CollectorItem&) const = default;
};

/// Reads {"Type": "Clock", "Amount": 2} from a config file; "Amount" and "Profile" may be left out.
void from_json(const Json& json, CollectorItem& item);

} // namespace wf
