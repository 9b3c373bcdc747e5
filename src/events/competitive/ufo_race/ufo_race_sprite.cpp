/*
 * Builds the sprite keys for the race's boxes and medals: a base name is chosen by case, then
 * Themed turns it into the key for the current period.
 */
#include "events/competitive/ufo_race/ufo_race_sprite.h"

#include "core/main.h"
#include "core/resources/resource_util.h"
#include "events/competitive/ufo_race/ufo_race_manager.h"

namespace wf::UFORaceSprite {

std::string Themed(std::string baseKey) {
    return ContentSpriteTheme::Apply(std::move(baseKey), Main::UFORace().CurrentPeriod(),
                                     &ContentsScheduleConfigSO::UFORace);
}

std::string GetProfileBoxSpriteKey(UFORacePanelType panel, bool isDummy) {
    if (panel == UFORacePanelType::Lobby)
        return Themed(isDummy ? "Ufo_profilebox_02" : "Ufo_profilebox_01");
    return Themed(isDummy ? "Ufo_profilebox_04" : "Ufo_profilebox_03");
}

std::string GetMedalSpriteKey(bool isFirst) {
    return Themed(isFirst ? "Ufo_medal01" : "Ufo_medal02");
}

// `number` counts from 0: 0 gives stage01, 1 gives stage02, 2 gives stage03, and 3 or more falls
// back to stage01.
std::string GetRewardBoxSpriteKey(int number) {
    return Themed(fmt::format("Ufo_bg_top_stage0{}", number == 1 || number == 2 ? number + 1 : 1));
}

} // namespace wf::UFORaceSprite
