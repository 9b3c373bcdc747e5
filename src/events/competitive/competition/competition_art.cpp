/*
 * Puts together the race's sprite names and localised texts; what depends on the theme asks
 * Main::Competition() for it at each call, so no theme is remembered here.
 */
#include "events/competitive/competition/competition_art.h"

#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "events/competitive/competition/competition_manager.h"
#include "ui/base/ui_text.h"
#include "ui/concept/concept_widgets.h"

namespace wf::CompetitionArt {

std::string BridgeSprite(int index) {
    // Padded to two digits: 3 gives "Bridge03".
    return fmt::format("Bridge{:02}", index);
}

std::string BridgeMaskPath(int index) {
    return fmt::format("ConceptSprites/LavaChase/New/MaskedBridge/Mask_Bridge{:02}", index);
}

std::string Describe(std::string_view key) {
    const LocalizationManager& locale = Main::Locale();
    const std::string theme = Main::Competition().CurrentConcept();
    // The theme's name is itself looked up first; without a theme, "Competition/Name" fills the
    // gap.
    return locale.Get("General", key, "Concept", locale.Get("General", theme.empty() ? "Competition/Name" : theme));
}

void ApplyConcept(Node& root) {
    const std::string theme = Main::Competition().CurrentConcept();
    // Without a theme the title keeps its text, though the passes below still run.
    if (auto* title = root.Find<UI_Text>("txtTitle"); title && !theme.empty())
        title->SetText(Main::Locale().Get("General", theme));
    UI_ConceptVisibility::ApplyAll(root, theme);
    UI_ConceptSprite::ApplyAll(root);
    UI_ConceptText::ApplyAll(root, theme);
}

} // namespace wf::CompetitionArt
