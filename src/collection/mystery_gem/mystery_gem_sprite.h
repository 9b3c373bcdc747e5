// The names of the mystery gem hunt's sprites.
#pragma once

#include "core/enums/content_enums.h"

#include <string>

namespace wf::MysteryGemSprite {

// Builds sprite names from a gem's type or a widget's state. The statue's name ends in its number
// of finished missions, padded to two digits, so 3 gives "03"; the pictures must follow that
// pattern.
inline std::string GetGemSpriteKey(MysteryGemType type, int progress) {
    return fmt::format("Statue_{}_{:02}", type, progress);
}
inline std::string GetGemItemSpriteKey(MysteryGemType type) {
    return fmt::format("Mystery_item_gem_{}", type);
}
inline std::string GetMysteryBoxSpriteKey(bool isCompleted) {
    return isCompleted ? "Mystery_box02" : "Mystery_box01";
}
inline std::string GetStageSelectorSpriteKey(bool isSelected) {
    return isSelected ? "Mystery_stage_on" : "Mystery_stage_off";
}

} // namespace wf::MysteryGemSprite
