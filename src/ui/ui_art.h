// The names of the pictures, templates and words that the shared interface asks for, each spelt in one place, so that a
// test can ask for every one. The names of rewards and of the stage's plates are put together by ResourceUtil.
#pragma once

#include "core/enums/content_enums.h"

#include <fmt/format.h>

#include <array>
#include <string>
#include <string_view>

namespace wf::UiArt {

/// The lettered title of a reward page, by SystemLanguageIndex().
inline constexpr std::array<std::string_view, 3> kCongratulationsTitles{
    "Title_EN_Congratulations", "Title_JP_Congratulations", "Title_KR_Congratulations"};
/// A gift box's wrapping (the first to the fourth) in a lucky pass's colours.
inline std::string GiftBox(int box, LuckyPassType pass) {
    return fmt::format("Icon_box{}_{}", box, pass);
}

/// A step of an event's list of rewards (UI_RewardStep): the row and number of the last step and of one done, and its
/// tick or padlock.
inline constexpr std::string_view kStepRowLast = "Reward_Gold_BG";
inline constexpr std::string_view kStepRowDone = "Reward_Green_BG";
inline constexpr std::string_view kStepLevelLast = "Reward_Level_Gold";
inline constexpr std::string_view kStepLevelDone = "Reward_Level_Green";
inline constexpr std::string_view kStepCheck = "Reward_Check";
inline constexpr std::string_view kStepLock = "Reward_Lock";

/// The layer over every screen that rewards fly across: a template, and the node made from it.
inline constexpr std::string_view kOverlay = "UI_Overlay";
/// Where piggy-bank gold and duplicate cards land while no counter of theirs is on the screen.
inline constexpr std::string_view kPiggyBankReceiver = "UI_Receiver_PiggyBank";
inline constexpr std::string_view kBonusChestReceiver = "UI_Receiver_BonusChest";
/// A repeating pattern that keeps its density whatever its height: how often it repeats, how far it drifts, how fast.
inline constexpr std::string_view kPatternMaterial = "Pattern";
inline constexpr std::string_view kPatternTiling = "_Tiling";
inline constexpr std::string_view kPatternFloat = "_Float";
inline constexpr std::string_view kPatternSpeed = "_Speed";
/// Scrolls the pattern behind a screen: how fast, and along the turn of the screen.
inline constexpr std::string_view kScrollMaterial = "Scroll";
inline constexpr std::string_view kScrollSpeed = "_ScrollSpeed";
inline constexpr std::string_view kScrollRotation = "_RotationAngle";
/// Where a panned sky stands, and how full a filling picture is.
inline constexpr std::string_view kSkyPosition = "_Y_Position";
inline constexpr std::string_view kSurfaceLevel = "_SurfaceLv";

/// The notices of the boot scene, above every screen: no connection, a cloud save to choose, an apology.
inline constexpr std::string_view kNetworkWarning = "NetworkWarning";
inline constexpr std::string_view kAccountAlert = "AccountAlert";
inline constexpr std::string_view kApologizeAlert = "ApologizeAlert";
/// On the loading overlay's pages (one for each loading type, of its name): the logo, and the splash's bar.
inline constexpr std::string_view kLoaderLogo = "Logo";
inline constexpr std::string_view kLoadingBar = "LoadingBar";
/// A how-to page's parts, which appear in turn, and the tap that hurries them and then closes it.
inline constexpr std::string_view kInfoPageParts = "ObjectsToAnimate";
inline constexpr std::string_view kInfoPageClose = "btnClose";

/// The lives' timer when no life is missing.
inline constexpr std::string_view kLivesFull = "Lives/Full";
/// What stands where a thing is not there yet: a season, or the stage after the last.
inline constexpr std::string_view kComingSoon = "ComingSoon";
/// A stage's word, and "Level {level}", in the General table.
inline constexpr std::string_view kLevel = "Level";
inline constexpr std::string_view kLevelNumber = "Level_";
/// Why a locked button is locked: "... stage {stage}", in the General table.
inline constexpr std::string_view kUnlockReason = "UnlockPanelDesc";

} // namespace wf::UiArt
