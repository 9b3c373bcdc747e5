// The names of the sky castle's sprites, in the theme of its present period, and of its concept's rig and title.
#pragma once

#include "core/enums/content_enums.h"

#include <string>

namespace wf {
struct Sprite;
}

namespace wf::SkyCatsleSprite {

/// The sprite of a key, as the present concept has laid its own over it. A missing one is logged.
const Sprite* Get(std::string_view key);

std::string Themed(std::string baseKey);

std::string GetFloorSpriteKey(SkyCastleFloorType type);
std::string GetProgressBoxSpriteKey(bool isCheckPoint, bool isPassed);
std::string GetBoxSpriteKey(uint8_t key);
std::string GetStandSpriteKey();
std::string GetCheckPointSpriteKey(bool isPassed);
std::string GetGaugeSpriteKey(int index);

std::string GetFloatingCatSpineDataPath();
std::string GetTitleTemplateName();

} // namespace wf::SkyCatsleSprite
