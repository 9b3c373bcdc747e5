/*
 * Drives the quest by writing its saved record directly or by calling its manager, then shows the
 * result. Initialize looks up the nodes and ties the quest's buttons to actions through Bind,
 * which runs the action, may rebuild the quest's own page, and refreshes the state text last so
 * that it reads the changed record. Set picks the content or the pad, and the password handler
 * swaps one for the other once the code matches.
 */
#include "lobby/develop/ui_dev_kitty_fish_quest.h"

#include "core/main.h"
#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/layout/layout.h"
#include "events/progression/kitty_fish_quest/kitty_fish_quest_manager.h"
#include "events/progression/kitty_fish_quest/ui_panel_kitty_fish_quest.h"
#include "events/progression/kitty_fish_quest/ui_panel_kitty_fish_quest_mini_game.h"
#include "lobby/develop/dev_mode_flags.h"
#include "lobby/settings/support_config.h"
#include "save/prefs.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_text.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

KittyFishQuestPrefs& Record() {
    return Prefs::Get<KittyFishQuestPrefs>();
}

// Forces the state from any other, so that a clear or a loss reported right after it reaches a
// quest that is being played.
void EnsurePlaying() {
    Record().State.SetValue(KittyFishQuestState::Playing);
}

} // namespace

void UI_DevKittyFishQuest::Initialize() {
    _panel = Need("Panel");
    _passPad = Need("PassPassPassFass");
    // The field is optional: the handler is added only if it exists, and Set tests it again.
    _fieldPassword = _passPad->Find<InputField>();
    if (_fieldPassword)
        _fieldPassword->OnEndEdit.Add(this, &UI_DevKittyFishQuest::OnPasswordChanged);
    _txtState = Find<UI_Text>("txtState");

    Bind(
        "btnStage1", [] { StartStage(0); }, true);
    Bind(
        "btnStage2", [] { StartStage(1); }, true);
    Bind(
        "btnStage3", [] { StartStage(2); }, true);
    const auto clear = [] {
        EnsurePlaying();
        Main::KittyFishQuest().OnLevelClear();
    };
    Bind("btnClear", clear, true);
    Bind("btnAddProgress", clear, true);
    Bind(
        "btnFail",
        [] {
            EnsurePlaying();
            Main::KittyFishQuest().OnLevelFail();
        },
        true);
    Bind(
        "btnMaxProgress",
        [] {
            // One short of the goal, so that the next clear reaches it: with 10 levels required,
            // this stores 9.
            Record().CurrentLevelProgress.SetValue(Main::KittyFishQuest().GetRequiredLevels() - 1);
            Record().ClearPendingAnimation();
            EnsurePlaying();
        },
        true);
    Bind(
        "btnMiniGame",
        [] {
            // The state changes before the panel opens, so that its Set already finds the tile
            // game as the current state.
            Record().State.SetValue(KittyFishQuestState::MiniGame);
            Main::UI().OpenPanel<UI_Panel_KittyFishQuestMiniGame>()->Set();
        },
        false);
    Bind(
        "btnReset",
        [] {
            Record().Clear();
            Record().OnChanged();
            // Written after Clear, so that Ready stands whatever Clear leaves in the state.
            Record().State.SetValue(KittyFishQuestState::Ready);
        },
        true);
    Bind(
        "btnComplete",
        [] {
            Record().SetIsEventCompleted(true);
            Record().State.SetValue(KittyFishQuestState::Completed);
        },
        false);
    Need<UI_Button>("btnClose")->SetEvent(this, [this] { Main::UI().Destroy(this); });
}

void UI_DevKittyFishQuest::Bind(std::string_view button, Action action, bool refreshesScreen) {
    _panel->Need<UI_Button>(button).SetEvent(this, [this, action = std::move(action), refreshesScreen] {
        action();
        if (refreshesScreen)
            ReopenPanel();
        RefreshStateText();
    });
}

// Stages count from zero here, so "btnStage2" passes 1 and the state text shows 2. The completed
// flag is dropped too, or a quest finished earlier would still count as completed while it is
// played.
void UI_DevKittyFishQuest::StartStage(uint8_t stage) {
    Record().CurrentStage.SetValue(stage);
    Record().ResetStageProgress();
    Record().ResetMiniGame();
    Record().ClearPendingAnimation();
    Record().SetIsEventCompleted(false);
    EnsurePlaying();
}

// Does nothing unless the quest's page is open. The layout is brought up to date between the two
// steps, because the marker has to be placed by the positions that the new content gives.
void UI_DevKittyFishQuest::ReopenPanel() {
    if (UI_Panel_KittyFishQuest* panel = Main::UI().GetPanel<UI_Panel_KittyFishQuest>()) {
        panel->Set();
        Layout::Update();
        panel->RefreshMarkerAndAnimation();
    }
}

void UI_DevKittyFishQuest::Set(bool noPassword) {
    _panel->SetActive(noPassword);
    _passPad->SetActive(!noPassword);
    if (!noPassword && _fieldPassword)
        _fieldPassword->SetTextSilently("");
    RefreshStateText();
}

void UI_DevKittyFishQuest::RefreshStateText() {
    if (!_txtState)
        return;
    const KittyFishQuestManager& quest = Main::KittyFishQuest();
    _txtState->SetText(fmt::format("State: {}\nStage: {} / 3\nProgress: {} / {}\nCompleted: {}", NameOf(quest.State()),
                                   quest.GetCurrentStage() + 1, quest.GetCurrentLevelProgress(),
                                   quest.GetRequiredLevels(), Record().IsEventCompleted() ? "True" : "False"));
}

// A wrong or empty entry changes nothing and leaves the pad up.
void UI_DevKittyFishQuest::OnPasswordChanged(const std::string& text) {
    if (text.empty() || text != SupportConfig::Get().DeveloperAccessCode)
        return;
    // Shared by the developer panels, so the code is typed once for the whole run.
    DevModeFlags::SimpleDevelopOpen = true;
    _panel->SetActive(true);
    _passPad->SetActive(false);
    _fieldPassword->SetTextSilently("");
}

} // namespace wf
