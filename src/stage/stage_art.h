// The names of the pictures, templates, clips and words that the stage's panels and popups spell out (the results, the
// quit and retry questions, the infinite time ticket and the boosters' descriptions), each put together in one place,
// so that a test can ask for every one. The board's own are in board/board_art.h, the bars' in stage/hud/hud_art.h.
#pragma once

#include "core/enums/reward_enums.h"

#include <array>
#include <string>
#include <string_view>

namespace wf::StageArt {

// ---- The stage completed

/// The title, drawn in each language: English, Japanese, Korean.
inline constexpr std::array<std::string_view, 3> kCompletedTitles{"Title_EN_Completed", "Title_JP_Completed",
                                                                  "Title_KR_Completed"};
/// The coat of the cat that jumps into its box: one of these on a normal stage, its own on harder ones.
inline constexpr std::array<std::string_view, 5> kEverydayCoats{"Lime", "Yellow", "White", "Orange", "Sky"};
inline constexpr std::string_view kHardCoat = "Purple";
inline constexpr std::string_view kSuperHardCoat = "Red";
inline std::string CompletedBox(std::string_view coat) {
    return "Completed_Box_" + std::string(coat);
}
inline std::string CompletedBoxFront(std::string_view coat) {
    return "Completed_BoxFront_" + std::string(coat);
}
/// The cat's leaps, taken in turn, and what it does once it has landed.
inline constexpr std::array<std::string_view, 3> kCompletedJumpClips{"F_Jump_01", "F_Jump_02", "F_Jump_03"};
inline constexpr std::string_view kCompletedIdleClip = "A_stand_idle1";

// ---- The stage failed

inline constexpr std::string_view kOutOfTime = "OutOfTime";
inline constexpr std::string_view kAreYouSure = "AreYouSure";
/// "... {amount} ...", the festival's multiplier that giving up loses.
inline constexpr std::string_view kSmeltFestivalLoss = "SmeltFestivalDesc05";
/// The race's popup that a lost stage queues. No screen has this name yet, so the queue logs it as not found and
/// goes on; the test leaves it out until the race has its panel.
inline constexpr std::string_view kUfoRacePanel = "UI_Panel_UFORace";

// ---- Quitting and retrying

inline constexpr std::string_view kQuit = "Quit";
inline constexpr std::string_view kTryAgain = "TryAgain";
/// "... {Concept} ...", what leaving a competition's stage costs; the concept's name is in the General table.
inline constexpr std::string_view kCompetitionRetry = "HeavenChaseRetryDesc";
inline constexpr std::string_view kCompetitionFail = "Popup_fail";
inline constexpr std::string_view kCompetitionFailDouble = "Popup_fail_Double";
/// "... {Concept} ...", in the Stage table: the castle that a lost streak tumbles down, named as on its days.
inline constexpr std::string_view kSkyCatsleWarning = "SkyCatsleWarning";
/// The castle's own name, in the General table, for a game without its schedule.
inline constexpr std::string_view kSkyCatsleName = "SkyCatsle";
/// The mascot and words of the retry question, after a loss and before one.
inline constexpr std::string_view kRetryAfterLossMascot = "Mascot_Waving";
inline constexpr std::string_view kRetryWarningMascot = "Mascot_Heartbroken";
inline constexpr std::string_view kRetryAfterLoss = "Stage/RetryAfterLoss";
inline constexpr std::string_view kRetryWarning = "Stage/RetryWarning";
/// Before a loss while unlimited lives run, when starting over costs nothing.
inline constexpr std::string_view kRetryFree = "Stage/RetryFree";

// ---- Lives

/// The lives refill popup's words over its lives counter, which says what the counter's time or "FULL" stands for.
inline constexpr std::string_view kNextLifeIn = "Lives/Next";
inline constexpr std::string_view kLivesAreFull = "Lives/AreFull";
inline constexpr std::string_view kUnlimitedLivesFor = "Lives/UnlimitedFor";

// ---- The infinite time ticket

/// "... {count} ...", the tickets the player owns.
inline constexpr std::string_view kTicketsOwned = "InfiniteTImeTicketDesc06";

// ---- A booster's description, in the Guide table

std::string BoosterName(ItemType type);
/// Empty for a booster that its name explains.
std::string BoosterDescription(ItemType type);
/// What the panel that gives a booster for the first time says it does: every booster has this one, the clock too.
std::string BoosterRevealDescription(ItemType type);

} // namespace wf::StageArt
