// The names of the lobby's own pictures and words, each spelt in one place, so that a test can ask for every one. What
// the lobby shares with other screens (coins, hearts, the stage's plates) is named by ResourceUtil.
#pragma once

#include "core/enums/reward_enums.h"

#include <fmt/format.h>

#include <array>
#include <string>
#include <string_view>

namespace wf::LobbyArt {

// ---- Pictures

/// The profile page's tabs: the one that is open, and the others.
inline constexpr std::string_view kActiveTab = "UI_Button_Yellow";
inline constexpr std::string_view kInactiveTab = "UI_Button_Gray";
/// The cat in the costume of a profile group, on the page that gives out its avatar and frame.
inline std::string ProfileCat(ProfileGroup group) {
    return fmt::format("Cat_{}", group);
}
/// The review's button: to rate the game after five stars, or else to tell us what was wrong.
inline constexpr std::string_view kRateButton = "Kit_ButtonTall_Green";
inline constexpr std::string_view kFeedbackButton = "Kit_ButtonTall_Teal";
/// A cross promotion's button while it can be pressed, and while it waits or is done.
inline constexpr std::string_view kPromotionButton = "Kit_Button_Green";
inline constexpr std::string_view kIdlePromotionButton = "Kit_Button_Grey";
/// The settings' save and restore buttons, and either of them once it has failed.
inline constexpr std::string_view kCloudButton = "UI_Button_Green";
inline constexpr std::string_view kFailedCloudButton = "UI_Button_Red";

// ---- Words, as "Table/Key" or a key of the General table

/// The hints beside what a lobby guide points at.
inline constexpr std::string_view kJourneyHint = "Lobby/GuideJourney";
inline constexpr std::string_view kSaveHint = "Lobby/GuideSave";
inline constexpr std::string_view kSaveButtonHint = "Lobby/GuideSaveButton";
inline constexpr std::string_view kOfferWallHint = "Lobby/GuideOfferWall";
inline constexpr std::string_view kRateWords = "Review/Good";
inline constexpr std::string_view kFeedbackWords = "Review/Sorry";

/// Over a stage's number, by its difficulty, in the stage list.
inline constexpr std::array<std::string_view, 3> kDifficultyWords{"Level", "Hard", "Very Hard"};
/// The arena's button: before its round, and before the player has joined.
inline constexpr std::string_view kRound = "Round";
inline constexpr std::string_view kEnterArena = "EnterArena";
/// A cross promotion's button, by the promotion's state.
inline constexpr std::array<std::string_view, 4> kPromotionLabels{"Go!", "Wait", "CLAIM", "Claimed"};
/// How a profile item is won, and what its page says of it: a frame's words, then an avatar's.
inline constexpr std::string_view kWonByAchievement = "Achievement";
inline constexpr std::string_view kWonByPurchase = "IAP";
inline constexpr std::string_view kFrameDescription = "ProfileDesc01";
inline constexpr std::string_view kAvatarDescription = "ProfileDesc02";
/// A cloud button's word once it has done its work.
inline constexpr std::string_view kSaved = "Saved";
inline constexpr std::string_view kRestored = "Restored";

} // namespace wf::LobbyArt
