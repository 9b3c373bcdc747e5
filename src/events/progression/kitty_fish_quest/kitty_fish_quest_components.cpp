// The screens and widgets of the kitty fish quest: its panel, mini-game, popups and lobby icon.
#include "events/events_components.h"
#include "events/progression/kitty_fish_quest/ui_panel_kitty_fish_quest.h"
#include "events/progression/kitty_fish_quest/ui_panel_kitty_fish_quest_mini_game.h"
#include "events/progression/kitty_fish_quest/ui_popup_kitty_fish_quest.h"
#include "lobby/develop/ui_dev_kitty_fish_quest.h"
#include "ui/screens/screens.h"

namespace wf {

void RegisterKittyFishQuestComponents() {
    Templates::Register<UI_KittyFishQuest_Step, UI_KittyFishQuest_StepField, UI_Greate, UI_KittyFishQuest_Tile,
                        UI_KittyFishQuest_RewardIcon, UI_KittyFishQuestIcon, UI_DevKittyFishQuest>();
    Screens::Register<UI_Panel_KittyFishQuest>();
    Screens::Register<UI_Panel_KittyFishQuestMiniGame>();
    Screens::Register<UI_Popup_KittyFishQuest>();
    Screens::Register<UI_Popup_KittyFishQuestTutorial>();
}

} // namespace wf
