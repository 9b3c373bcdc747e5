// The screens and widgets of the mystery gem: its panel, missions and lobby icon.
#include "collection/collection_components.h"
#include "collection/mystery_gem/ui_panel_mystery_gem.h"
#include "ui/screens/screens.h"

namespace wf {

void RegisterMysteryGemComponents() {
    Screens::Register<UI_Panel_MysteryGem>();
    Templates::Register<UI_MysteryGem_Gem, UI_MystryGem_Mission_Item, UI_MysteryGem_MissionBox,
                        UI_MysteryGem_StageSelector, UI_MysteryGemIcon>();
}

} // namespace wf
