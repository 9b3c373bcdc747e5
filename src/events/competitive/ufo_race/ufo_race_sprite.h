// The names of the UFO race's sprites, in the theme of its present period.
#pragma once

#include "core/enums/content_enums.h"

#include <string>

namespace wf::UFORaceSprite {

std::string Themed(std::string baseKey);

/// A "dummy" is a simulated opponent.
std::string GetProfileBoxSpriteKey(UFORacePanelType panel, bool isDummy);
std::string GetMedalSpriteKey(bool isFirst);
std::string GetRewardBoxSpriteKey(int number);

} // namespace wf::UFORaceSprite
