// The names of the shop's own pictures, templates and words, each spelt in one place, so that a test can ask for every
// one. A booster's picture is the one that the booster bar shows (ItemManager::GetSprite).
#pragma once

#include <string_view>

namespace wf::ShopArt {

/// A row of pages has a dot for each, made from a template; the dot of the page in view is lit.
inline constexpr std::string_view kPageDotTemplate = "UI_PageDot";
inline constexpr std::string_view kPageDot = "UI_Dot01";
inline constexpr std::string_view kCurrentPageDot = "UI_Dot02";

/// The Christmas party's host, who rocks on its feet and then waves as these go from 0 to 1. The second is spelt as
/// the game has always spelt it.
inline constexpr std::string_view kHostMaterial = "HelloCat";
inline constexpr std::string_view kHostRocks = "_RotateActive";
inline constexpr std::string_view kHostWaves = "_HandAcive";

/// A step of the endless reward chain, made from a template; the panel's row names it as its "endlessInstance".
inline constexpr std::string_view kEndlessStepTemplate = "UI_EndlessInstance";
/// The card under a free step, and under one that is bought.
inline constexpr std::string_view kEndlessFreeCard = "Kit_Card_Cream";
inline constexpr std::string_view kEndlessPaidCard = "Kit_Card_Yellow";

// ---- Words, in the General table

/// The label on the button that claims a free step of the endless reward chain.
inline constexpr std::string_view kFree = "FREE";

/// A price's discount, "{off}".
inline constexpr std::string_view kOff = "OFF";
/// A pack's label: its discount or its bonus, "{value}".
inline constexpr std::string_view kPercentOff = "%OFF";
inline constexpr std::string_view kPercentBoost = "%Boost";

} // namespace wf::ShopArt
