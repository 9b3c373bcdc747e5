// The names of the smelt festival's pictures.
#pragma once

#include <array>
#include <string_view>

namespace wf::SmeltFestivalArt {

/// A step row not reached yet: blue.
inline constexpr std::string_view kRowBlue = "Reward_Blue_BG";
inline constexpr std::string_view kLevelBlue = "Reward_Level_Blue";

/// The streak's flame, one for each multiplier that a streak reaches: no streak, then x1 up to x100.
inline constexpr std::array<std::string_view, 6> kStreakSprites{"SmeltFestival_Streak01", "SmeltFestival_Streak02",
                                                                "SmeltFestival_Streak03", "SmeltFestival_Streak04",
                                                                "SmeltFestival_Streak05", "SmeltFestival_Streak06"};

} // namespace wf::SmeltFestivalArt
