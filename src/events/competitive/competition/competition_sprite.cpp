/*
 * Picks the competition's look from the manager's present state: sprite keys follow the schedule's
 * period, title materials the concept. Nothing is stored here, so callers must ask again when the
 * period or concept changes.
 */
#include "events/competitive/competition/competition_sprite.h"

#include "core/main.h"
#include "core/resources/resource_util.h"
#include "events/competitive/competition/competition_manager.h"

namespace wf::CompetitionSprite {

std::string Themed(std::string baseKey) {
    return ContentSpriteTheme::Apply(std::move(baseKey), Main::Competition().CurrentPeriod(),
                                     &ContentsScheduleConfigSO::Competition);
}

std::optional<TMPMaterialType> GetConceptMaterialKey() {
    const std::string theme = Main::Competition().CurrentConcept();
    if (theme == "HeavenChase")
        return TMPMaterialType::Blue;
    if (theme == "LavaChase")
        return TMPMaterialType::RedVelvet;
    return std::nullopt;
}

} // namespace wf::CompetitionSprite
