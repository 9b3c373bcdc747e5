// The names of the pictures and words of the bars above and below the board, each put together in one place, so that a
// test can ask for every one in every difficulty.
#pragma once

#include "core/enums/reward_enums.h"
#include "core/stage/stage_enums.h"

#include <string>
#include <string_view>

namespace wf::HudArt {

/// The top bar is in the stage's skin, or golden while time is infinite.
std::string TimerBar(Difficulty difficulty, bool isInfinite);
std::string TimerClock(Difficulty difficulty, bool isInfinite);
std::string TimerPanel(Difficulty difficulty, bool isInfinite);
std::string RetryButton(Difficulty difficulty, bool isInfinite);
std::string LevelPlate(Difficulty difficulty);
/// What the plate says above its number in the arena; elsewhere it is the stage's (UiArt::kLevel).
inline constexpr std::string_view kRoundLabel = "Round";
/// Gilds the top bar while time is infinite.
inline constexpr std::string_view kGoldenMaterial = "URP_Golden";

std::string PauseButton(Difficulty difficulty);
std::string BoosterBar(Difficulty difficulty);
/// A booster's tile, and the tile of one that is still locked.
inline constexpr std::string_view kBoosterTile = "Kit_Square_Yellow";
inline constexpr std::string_view kLockedBoosterTile = "Kit_Square_Grey";
std::string BoosterIcon(ItemType type);

} // namespace wf::HudArt
