/*
 * Builds sprite keys that pass through Themed, which goes by the schedule's current period, while
 * the rig path and the title name are put together straight from CurrentConcept.
 */
#include "events/progression/sky_catsle/sky_catsle_sprite.h"

#include "core/main.h"
#include "core/resources/resource_manager.h"
#include "core/resources/resource_util.h"
#include "events/progression/sky_catsle/sky_catsle_manager.h"

namespace wf::SkyCatsleSprite {

const Sprite* Get(std::string_view key) {
    return Main::Resource().Get<Sprite>(key);
}

std::string Themed(std::string baseKey) {
    return ContentSpriteTheme::Apply(std::move(baseKey), Main::SkyCatsle().CurrentPeriod(),
                                     &ContentsScheduleConfigSO::SkyCatsle);
}

std::string GetFloorSpriteKey(SkyCastleFloorType type) {
    // The enumerator's number picks the art, 0 giving Tower01, so reordering the enum changes the
    // looks.
    return Themed(fmt::format("Tower0{}", static_cast<int>(type) + 1));
}

std::string GetProgressBoxSpriteKey(bool isCheckPoint, bool isPassed) {
    if (isCheckPoint)
        return Themed(isPassed ? "ProgressBox03" : "ProgressBox01");
    return Themed(isPassed ? "ProgressBox04" : "ProgressBox02");
}

// Inputs 0 to 3 give box 1 (for 0 the clamp lifts 2 / 3 = 0), 4 to 6 box 2, 7 to 9 box 3, 10 and
// up box 4. The floor widget uses the result as a skin name.
std::string GetBoxSpriteKey(uint8_t key) {
    // A finer box for every three.
    return Themed(fmt::format("Box0{}", std::clamp((key + 2) / 3, 1, 4)));
}

std::string GetStandSpriteKey() {
    return Themed("skycatstle_tower_bar01");
}

std::string GetCheckPointSpriteKey(bool isPassed) {
    return Themed(isPassed ? "skycatstle_tower_checkpoint02" : "skycatstle_tower_checkpoint01");
}

std::string GetGaugeSpriteKey(int index) {
    return Themed(fmt::format("skycatstle_gauge0{}", index));
}

std::string GetFloatingCatSpineDataPath() {
    return Main::SkyCatsle().CurrentConcept() + "SpineData";
}

std::string GetTitleTemplateName() {
    return fmt::format("UI_{}_Title", Main::SkyCatsle().CurrentConcept());
}

} // namespace wf::SkyCatsleSprite
