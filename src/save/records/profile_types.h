// The avatars and frames of a profile. Their names are those of their sprites, and their numbers are in save files.
#pragma once

#include "engine/base/enum_names.h"

namespace wf {

// The numbers count up from Avatar_Empty at 0 to Avatar_FamilyPack at 27. A new avatar belongs at
// the end: put in between, it would shift all those after it, and a saved number would then mean
// another avatar.
enum class ProfileAvatarType {
    Avatar_Empty,
    Avatar_Black,
    Avatar_Red,
    Avatar_Orange,
    Avatar_White,
    Avatar_Sky,
    Avatar_Yellow,
    Avatar_TabbyPink,
    Avatar_Blue,
    Avatar_Lime,
    Avatar_Purple,
    Avatar_Pink,
    Avatar_Brown,
    Avatar_TigerPack,
    Avatar_HalloweenPack,
    Avatar_ChristmasPass,
    Avatar_NewYearPack,
    Avatar_TravelCollection,
    Avatar_ValentinePass,
    Avatar_ValentinePack,
    Avatar_SaintPatrickPass,
    Avatar_SpringPack,
    Avatar_AprilFoolsPass,
    Avatar_AprilFoolsPack,
    Avatar_FreeCash,
    Avatar_AnimalFriendsCollection,
    Avatar_MotherPass,
    Avatar_FamilyPack
};
// The macro is given the names one by one, so an avatar added to the enum has to be added here as
// well.
WF_ENUM_NAMES(ProfileAvatarType, Avatar_Empty, Avatar_Black, Avatar_Red, Avatar_Orange, Avatar_White, Avatar_Sky,
              Avatar_Yellow, Avatar_TabbyPink, Avatar_Blue, Avatar_Lime, Avatar_Purple, Avatar_Pink, Avatar_Brown,
              Avatar_TigerPack, Avatar_HalloweenPack, Avatar_ChristmasPass, Avatar_NewYearPack, Avatar_TravelCollection,
              Avatar_ValentinePass, Avatar_ValentinePack, Avatar_SaintPatrickPass, Avatar_SpringPack,
              Avatar_AprilFoolsPass, Avatar_AprilFoolsPack, Avatar_FreeCash, Avatar_AnimalFriendsCollection,
              Avatar_MotherPass, Avatar_FamilyPack);

// Numbered on from -1, so Frame_Yellow is 0 and Frame_FamilyPack 25. As with the avatars, new ones
// go at the end to keep saved numbers valid.
enum class ProfileFrameType {
    // Unlike Avatar_Empty this is not 0: a frame that is merely zeroed is the yellow one, so "no
    // frame" has to be set explicitly.
    Frame_None = -1,
    Frame_Yellow,
    Frame_Red,
    Frame_Green,
    Frame_Sky,
    Frame_Blue,
    Frame_Purple,
    Frame_Pink,
    Frame_Brown,
    Frame_White,
    Frame_LuckyPass1,
    Frame_LuckyPass2,
    Frame_LuckyPass3,
    // This is 12, while Avatar_TigerPack is 13. The two enums do not run in step, so a number from
    // one cannot be used for the other.
    Frame_TigerPack,
    Frame_HalloweenPack,
    Frame_ChristmasPass,
    Frame_NewYearPack,
    Frame_TravelCollection,
    Frame_ValentinePass,
    Frame_ValentinePack,
    Frame_SaintPatrickPass,
    Frame_SpringPack,
    Frame_AprilFoolsPass,
    Frame_AprilFoolsPack,
    Frame_AnimalFriendsCollection,
    Frame_MotherPass,
    Frame_FamilyPack
};
// Frame_None is listed too, although its number is negative.
WF_ENUM_NAMES(ProfileFrameType, Frame_None, Frame_Yellow, Frame_Red, Frame_Green, Frame_Sky, Frame_Blue, Frame_Purple,
              Frame_Pink, Frame_Brown, Frame_White, Frame_LuckyPass1, Frame_LuckyPass2, Frame_LuckyPass3,
              Frame_TigerPack, Frame_HalloweenPack, Frame_ChristmasPass, Frame_NewYearPack, Frame_TravelCollection,
              Frame_ValentinePass, Frame_ValentinePack, Frame_SaintPatrickPass, Frame_SpringPack, Frame_AprilFoolsPass,
              Frame_AprilFoolsPack, Frame_AnimalFriendsCollection, Frame_MotherPass, Frame_FamilyPack);

} // namespace wf
