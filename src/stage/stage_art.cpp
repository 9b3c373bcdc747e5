/*
 * Builds the text keys of the boosters' names and descriptions from the enum value's formatted
 * name, and leaves the description empty outside three listed types.
 */
#include "stage/stage_art.h"

#include <fmt/format.h>

namespace wf::StageArt {

std::string BoosterName(ItemType type) {
    return fmt::format("{}", type);
}

std::string BoosterDescription(ItemType type) {
    const bool isExplained = type == ItemType::Balloon || type == ItemType::Churu || type == ItemType::Rocket;
    return isExplained ? BoosterRevealDescription(type) : std::string();
}

std::string BoosterRevealDescription(ItemType type) {
    return BoosterName(type) + "Desc";
}

} // namespace wf::StageArt
