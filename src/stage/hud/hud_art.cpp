/*
 * Puts picture names together from a fixed stem and an ending. The timer, the retry button and the
 * level plate take their ending from TimerSkin, while the pause button and the booster bar take
 * the difficulty's own text.
 */
#include "stage/hud/hud_art.h"

#include <fmt/format.h>

namespace wf::HudArt {
namespace {

/// The letters of the top bar's skins are the other way round from what one would guess.
std::string_view TimerSkin(Difficulty difficulty, bool isInfinite) {
    // Infinite time outranks the difficulty: a hard stage then gets "Bar_Timer_ITT".
    if (isInfinite)
        return "_ITT";
    // Hard gives "Bar_Timer_VH" and SuperHard "Bar_Timer_H"; any other difficulty gets the bare
    // "Bar_Timer".
    return difficulty == Difficulty::Hard ? "_VH" : difficulty == Difficulty::SuperHard ? "_H" : "";
}

} // namespace

std::string TimerBar(Difficulty difficulty, bool isInfinite) {
    return fmt::format("Bar_Timer{}", TimerSkin(difficulty, isInfinite));
}

std::string TimerClock(Difficulty difficulty, bool isInfinite) {
    return fmt::format("TXT_Timer{}", TimerSkin(difficulty, isInfinite));
}

std::string TimerPanel(Difficulty difficulty, bool isInfinite) {
    return fmt::format("Panel_Timer{}", TimerSkin(difficulty, isInfinite));
}

std::string RetryButton(Difficulty difficulty, bool isInfinite) {
    return fmt::format("Icon_Re{}", TimerSkin(difficulty, isInfinite));
}

// Passes false, so the plate keeps the stage's skin even while time is infinite.
std::string LevelPlate(Difficulty difficulty) {
    return fmt::format("Bar_Level{}", TimerSkin(difficulty, false));
}

std::string PauseButton(Difficulty difficulty) {
    return fmt::format("UI_Button_Pause_{}", difficulty);
}

std::string BoosterBar(Difficulty difficulty) {
    return fmt::format("Hud_BoosterBar_{}", difficulty);
}

std::string BoosterIcon(ItemType type) {
    return fmt::format("Icon_{}_Outline", type);
}

} // namespace wf::HudArt
