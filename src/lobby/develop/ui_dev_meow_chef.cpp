/*
 * Shows the chef's state as text and adds elixir through the manager. Each addition refreshes the
 * text and, if the chef's own panel is open, sets that panel again so that both agree.
 */
#include "lobby/develop/ui_dev_meow_chef.h"

#include "core/main.h"
#include "events/progression/meow_chef/meow_chef_manager.h"
#include "events/progression/meow_chef/ui_panel_meow_chef.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_text.h"
#include "ui/screens/ui_manager.h"

namespace wf {

void UI_DevMeowChef::Initialize() {
    _txtState = Find<UI_Text>("txtState");
    Need<UI_Button>("btnAddElixir")->SetEvent(this, &UI_DevMeowChef::AddElixir);
    Need<UI_Button>("btnClose")->SetEvent(this, [this] { Main::UI().Destroy(this); });
}

void UI_DevMeowChef::AddElixir() {
    Main::MeowChef().AddElixir(ELIXIR_ADD_AMOUNT);
    RefreshStateText();
    if (UI_Panel_MeowChef* panel = Main::UI().GetPanel<UI_Panel_MeowChef>())
        panel->Set();
}

// Without the text node there is nothing to do, so callers need no test of their own.
void UI_DevMeowChef::RefreshStateText() {
    if (!_txtState)
        return;
    const MeowChefManager& chef = Main::MeowChef();
    const MeowChefConfigSO* config = chef.Config();
    const auto boolean = [](bool value) { return value ? "True" : "False"; };
    // The stage index counts from zero and is shown from one. With no config loaded, the total is
    // left blank: index 0 then reads "Stage: 1 / ".
    _txtState->SetText(fmt::format("State: {}\nStage: {} / {}\nElixir: {}\nSchedule Active: {}\nCompleted: {}",
                                   NameOf(chef.State()), chef.CurrentStageIndex() + 1,
                                   config ? std::to_string(config->TotalStages) : std::string(), chef.Elixir(),
                                   boolean(chef.IsScheduleActive()), boolean(chef.IsCompleted())));
}

} // namespace wf
