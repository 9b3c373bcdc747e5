// Game-wide constants: the stages at which things appear, coin prices, settings keys and the names of one-time guides.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace wf::Def {

// Saved points in time are binary date-times (see DateTime::ToBinary); TimeMin means "not set".
inline constexpr int64_t TimeMin = 0;
// Taken in UTC, so a change of the device's time zone does not shift it against points in time
// saved before. Compare it only with other values made by ToBinary.
int64_t TimeCurrent();

// The stage at which each feature appears.
inline constexpr int LEVEL_PROFILE_REVEAL = 1;
// From here to LEVEL_MYSTERYGEM_REVEAL the list runs by rising stage, with equal numbers side by
// side. That order is for the reader; unlike the gimmicks' stages below, these are not searched.
inline constexpr int LEVEL_LOBBY_UNLOCKED = 13;
inline constexpr int LEVEL_FREECASH_REVEAL = 13;
inline constexpr int LEVEL_STARTERPACK_REVEAL = 14;
inline constexpr int LEVEL_PIGGYBANK_REVEAL = 15;
// Shares stage 15 with the piggy bank and the review, yet each has its own constant, so that one
// can move without the others.
inline constexpr int LEVEL_WEEKENDPACK_REVEAL = 15;
inline constexpr int LEVEL_REVIEW_REVEAL = 15;
inline constexpr int LEVEL_META_REVEAL = 17;
inline constexpr int LEVEL_SPRINGPACK_REVEAL = 18;
inline constexpr int LEVEL_APRILFOOLSPACK_REVEAL = 18;
inline constexpr int LEVEL_FAMILYPACK_REVEAL = 18;
inline constexpr int LEVEL_TAPJOY_REVEAL = 19;
inline constexpr int LEVEL_SAVE_REVEAL = 20;
inline constexpr int LEVEL_CHEERUPPACK_REVEAL = 20;
inline constexpr int LEVEL_LUCKY_PASS_REVEAL = 21;
inline constexpr int LEVEL_INFINITETIMETICKET_REVEAL = 24;
inline constexpr int LEVEL_ONECHOICEPACK_REVEAL = 24;
// The banner, the interstitial and NOADS all stand at 25 as three separate numbers. To shift them
// together, change all three.
inline constexpr int LEVEL_BANNER_REVEAL = 25;
inline constexpr int LEVEL_INTERSTITIAL_REVEAL = 25;
inline constexpr int LEVEL_NOADS_REVEAL = 25;
inline constexpr int LEVEL_COMPETITION_REVEAL = 30;
inline constexpr int LEVEL_KITTYFISHQUEST_REVEAL = 30;
inline constexpr int LEVEL_SMELTFESTIVAL_REVEAL = 35;
inline constexpr int LEVEL_LEADERBOARD_REVEAL = 40;
inline constexpr int LEVEL_MEOWCHEF_REVEAL = 45;
inline constexpr int LEVEL_TRAVELDEAL_REVEAL = 50;
inline constexpr int LEVEL_SKYCATSLE_REVEAL = 50;
inline constexpr int LEVEL_CROSSPROMOTION_REVEAL = 70;
inline constexpr int LEVEL_UFORACE_REVEAL = 80;
inline constexpr int LEVEL_CARD_REVEAL = 95;
inline constexpr int LEVEL_MYSTERYGEM_REVEAL = 100;
// A distance rather than a stage, which is why 4 stands after 100.
inline constexpr int LEVEL_PACKAGE_REVEAL_INTERVAL = 4;

// The stage that introduces each gimmick.
inline constexpr int LEVEL_GIMMICK_LIFT = 7;
// The stages 15, 30, 50 and 70 occur among the features above as well, so a gimmick and a feature
// can both be new at the same stage. Check both lists before moving either.
inline constexpr int LEVEL_GIMMICK_AXISLOCK = 15;
inline constexpr int LEVEL_GIMMICK_LAYER = 30;
inline constexpr int LEVEL_GIMMICK_COMBINED = 50;
inline constexpr int LEVEL_GIMMICK_KEYLOCK = 70;
inline constexpr int LEVEL_GIMMICK_CATTOWER = 90;
inline constexpr int LEVEL_GIMMICK_BUTTERFLY = 110;
inline constexpr int LEVEL_GIMMICK_ICE = 130;
inline constexpr int LEVEL_GIMMICK_SAND = 150;
inline constexpr int LEVEL_GIMMICK_ANGRY = 170;
inline constexpr int LEVEL_GIMMICK_SCRATCHER = 200;
inline constexpr int LEVEL_GIMMICK_CATGATE = 250;
inline constexpr int LEVEL_GIMMICK_RopeAndScissors = 300;
inline constexpr int LEVEL_GIMMICK_ColorPath = 350;
inline constexpr int LEVEL_GIMMICK_Hidden = 400;
inline constexpr int LEVEL_GIMMICK_FROZENCAT = 450;
inline constexpr int LEVEL_GIMMICK_ExtraTimeCat = 500;
inline constexpr int LEVEL_GIMMICK_Barricade = 550;
inline constexpr int LEVEL_GIMMICK_Dynamite = 600;
inline constexpr int LEVEL_GIMMICK_SandLock = 700;
inline constexpr int LEVEL_GIMMICK_Rocat = 750;
inline constexpr int LEVEL_GIMMICK_HiddenCat = 800;
inline constexpr int LEVEL_GIMMICK_CarrierHole = 850;
inline constexpr int LEVEL_GIMMICK_PermanentHole = 900;
inline constexpr int LEVEL_GIMMICK_CheeseMouse = 1000;
// The highest of the gimmicks' stages. A new gimmick also needs an entry in GimmickTutorialStages,
// or IsGimmickTutorialStage answers false for its stage.
inline constexpr int LEVEL_GIMMICK_CountAxisLock = 1100;

// Must stay in rising order, because IsGimmickTutorialStage searches it by halves and could miss
// entries of an unsorted list. If LEVEL_GIMMICK_ICE went from 130 to 105, its entry would have to
// move ahead of LEVEL_GIMMICK_BUTTERFLY at 110. The length is deduced from the entries, so adding
// one needs no other change here.
inline constexpr std::array GimmickTutorialStages = {LEVEL_GIMMICK_LIFT,
                                                     LEVEL_GIMMICK_AXISLOCK,
                                                     LEVEL_GIMMICK_LAYER,
                                                     LEVEL_GIMMICK_COMBINED,
                                                     LEVEL_GIMMICK_KEYLOCK,
                                                     LEVEL_GIMMICK_CATTOWER,
                                                     LEVEL_GIMMICK_BUTTERFLY,
                                                     LEVEL_GIMMICK_ICE,
                                                     LEVEL_GIMMICK_SAND,
                                                     LEVEL_GIMMICK_ANGRY,
                                                     LEVEL_GIMMICK_SCRATCHER,
                                                     LEVEL_GIMMICK_CATGATE,
                                                     LEVEL_GIMMICK_RopeAndScissors,
                                                     LEVEL_GIMMICK_ColorPath,
                                                     LEVEL_GIMMICK_Hidden,
                                                     LEVEL_GIMMICK_FROZENCAT,
                                                     LEVEL_GIMMICK_ExtraTimeCat,
                                                     LEVEL_GIMMICK_Barricade,
                                                     LEVEL_GIMMICK_Dynamite,
                                                     LEVEL_GIMMICK_SandLock,
                                                     LEVEL_GIMMICK_Rocat,
                                                     LEVEL_GIMMICK_HiddenCat,
                                                     LEVEL_GIMMICK_CarrierHole,
                                                     LEVEL_GIMMICK_PermanentHole,
                                                     LEVEL_GIMMICK_CheeseMouse,
                                                     LEVEL_GIMMICK_CountAxisLock};

// True only for the exact stage that introduces a gimmick: 110 is one, 111 is not. Any number may
// be asked for, as zero, negative and very high ones are simply not found. Being constexpr, it can
// also be used in a static_assert.
constexpr bool IsGimmickTutorialStage(int stage) {
    return std::ranges::binary_search(GimmickTutorialStages, stage);
}

// The stage that unlocks each booster.
inline constexpr int LEVEL_ITEM_CLOCK = 8;
// The four boosters unlock four stages apart, at 8, 12, 16 and 20.
inline constexpr int LEVEL_ITEM_BALLOON = 12;
inline constexpr int LEVEL_ITEM_CHURU = 16;
// Stage 20 is also that of LEVEL_SAVE_REVEAL and LEVEL_CHEERUPPACK_REVEAL.
inline constexpr int LEVEL_ITEM_ROCKET = 20;

// Coin rewards and prices.
inline constexpr int CURRENCY_RECEIVE_AMOUNT = 40;
// Twice CURRENCY_RECEIVE_AMOUNT, but written out, so a change to the 40 does not carry over to
// this one.
inline constexpr int CURRENCY_RECEIVE_AMOUNT_REWARD = 80;
// The three prices for continuing climb by 500, from 900 through 1400 to 1900, and the last has no
// further step above it.
inline constexpr int CURRENCY_CONTINUE_FIRST = 900;
inline constexpr int CURRENCY_CONTINUE_SECONDS = 1400;
inline constexpr int CURRENCY_CONTINUE_OTHERS = 1900;
// The same 900 as the first continue and the refill of lives, and the other boosters' prices recur
// among the continues too. They are not tied together, so each is changed on its own.
inline constexpr int CURRENCY_ITEM_CLOCK = 900;
inline constexpr int CURRENCY_ITEM_BALLOON = 1400;
inline constexpr int CURRENCY_ITEM_CHURU = 1900;
inline constexpr int CURRENCY_ITEM_ROCKET = 1400;
inline constexpr int CURRENCY_LIVES_REFILL = 900;
inline constexpr int CURRENCY_META_RECEIVE_AMOUNT = 20;
inline constexpr int CURRENCY_FREECASH_RECEIVE_AMOUNT = 500;

// How many boosters a player is given at first, and gets for one purchase.
inline constexpr int ITEM_INITCOUNT = 2;
// The clock is the one booster without a count of its own below. Weigh its price against this
// count: 900 coins for 3 come to 300 each, while the balloon's 1400 buy a single one.
inline constexpr int ITEM_PURCHASE_COUNT = 3;
inline constexpr int ITEM_PURCHASE_COUNT_BALLOON = 1;
inline constexpr int ITEM_PURCHASE_COUNT_CHURU = 1;
inline constexpr int ITEM_PURCHASE_COUNT_ROCKET = 1;

// Lucky pass points.
inline constexpr int LUCKYPASS_REWARD_AMOUNT_NORMAL = 1;
inline constexpr int LUCKYPASS_REWARD_AMOUNT_HARD = 3;
inline constexpr int LUCKYPASS_REWARD_AMOUNT_VERY_HARD = 5;
// Ten normal rewards of 1 or two very hard ones of 5 add up to this. Hard ones, at 3 each, pass it
// with the fourth, at 12.
inline constexpr int LUCKYPASS_BONUS_POINT_MAX = 10;
inline constexpr int LUCKYPASS_BONUS_STORE_MAX = 10000;
inline constexpr int LUCKYPASS_BONUS_CURRENCY = 100;

// Keys of the settings store.
inline constexpr char PREFSKEY_ITEMGUIDE_CLOCK[] = "GuideClock";
// The string is what the store knows, not the constant's name. A constant can be renamed freely,
// but with a new string the values already on players' devices are no longer found.
inline constexpr char PREFSKEY_ITEMGUIDE_BALLOON[] = "GuideBalloon";
inline constexpr char PREFSKEY_ITEMGUIDE_CHURU[] = "GuideChuru";
inline constexpr char PREFSKEY_ITEMGUIDE_ROCKET[] = "GuideRocket";
inline constexpr char PREFSKEY_SETTINGS_BGM[] = "SettingBGM";
inline constexpr char PREFSKEY_SETTINGS_SFX[] = "SettingSFX";
inline constexpr char PREFSKEY_SETTINGS_HAPTIC[] = "SettingHaptic";
// The store is shared with other code, for example the endless reward's keys in data_manager.cpp,
// so a new key must differ from those as well.
inline constexpr char PREFSKEY_UPDATEALERTVERSION[] = "AppUpdateAlertVersion";
inline constexpr char PREFSKEY_UPDATEBONUSCOIN[] = "AppUpdateBonusCoin";

// Names of the "seen once" flags in the guide record.
inline constexpr char GUIDE_NAME_LUCKYPASS[] = "LuckyPass";
// A flag is found again by its string, so altering one makes a guide that the player has seen
// count as unseen.
inline constexpr char GUIDE_NAME_SKYCATSLE[] = "SkyCatsle";
inline constexpr char GUIDE_NAME_PROFILE[] = "Profile";
inline constexpr char GUIDE_NAME_ACCOUNT[] = "Account";
inline constexpr char GUIDE_NAME_COMPETITION[] = "Competition";
inline constexpr char GUIDE_NAME_UFORACE[] = "UFORace";
inline constexpr char GUIDE_NAME_STARTERPACK[] = "StarterPack";
inline constexpr char GUIDE_NAME_KITTYFISHQUEST[] = "KittyFishQuest";
inline constexpr char GUIDE_NAME_REMOVEADS[] = "RemoveAds";
inline constexpr char GUIDE_NAME_CROSSPROMOTION[] = "CrossPromotion";
// The constant and its string are spelt differently, as with GUIDE_NAME_VALENTINERPACK, so a
// search for one does not find the other.
inline constexpr char GUIDE_NAME_HALLOWEENRPACK[] = "HalloweenPack";
inline constexpr char GUIDE_NAME_LEADERBOARD[] = "Leaderboard";
inline constexpr char GUIDE_NAME_VALENTINERPACK[] = "ValentinePack";
inline constexpr char GUIDE_NAME_CARD[] = "Card";
inline constexpr char GUIDE_NAME_SPRINGPACK[] = "SpringPack";
inline constexpr char GUIDE_NAME_MYSTERYGEM[] = "MysteryGem";
inline constexpr char GUIDE_NAME_APRILFOOLSPACK[] = "AprilFoolsPack";
inline constexpr char GUIDE_NAME_SAVE[] = "Save";
inline constexpr char GUIDE_NAME_FAMILYPACK[] = "FamilyPack";
inline constexpr char GUIDE_NAME_INFINITETIMETICKET[] = "InfiniteTimeTicket";
inline constexpr char GUIDE_NAME_NEWYEARPACK_BUY[] = "NewYearPackBuy";
inline constexpr char GUIDE_NAME_FREECASH[] = "FreeCash";
inline constexpr char GUIDE_NAME_CHRISTMASPARTY_BUY[] = "ChristmasPartyBuy";
inline constexpr char GUIDE_NAME_TAPJOY[] = "Tapjoy";
inline constexpr char GUIDE_NAME_TIGERPACK[] = "TigerPack";
inline constexpr char GUIDE_NAME_PIGGYBANK[] = "PiggyBank";
inline constexpr char GUIDE_NAME_WEEKENDPACK[] = "WeekendPack";
inline constexpr char GUIDE_NAME_SMELTFESTIVAL[] = "SmeltFestival";
inline constexpr char GUIDE_NAME_TRAVELDEAL[] = "TravelDeal";
inline constexpr char GUIDE_NAME_MEOWCHEF[] = "MeowChef";
inline constexpr char GUIDE_NAME_ONECHOICEPACK[] = "OneChoicePack";
inline constexpr char GUIDE_NAME_CURRENT_STAGE[] = "CurrentStage";
inline constexpr char GUIDE_NAME_ENDLESS[] = "Endless";
// Begins with the whole of GUIDE_NAME_ENDLESS, so these flags have to be compared as full strings
// and not by prefix.
inline constexpr char GUIDE_NAME_ENDLESSLEAGUE[] = "EndlessLeague";

// The settings screen adds a language suffix to the privacy page's address.
inline constexpr char URLPrivacyPolicy[] = "https://whiskfall.example/privacy";
inline constexpr char SupportMailAddress[] = "support@whiskfall.example";

} // namespace wf::Def
