#include "lobby/settings/ui_panel_settings.h"

#include "core/main.h"
#include "core/scenes/scene_manager_ex.h"
#include "core/stage/stage_state.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "stage/lives/lives_manager.h"
#include "stage/quit/content_fail_chain.h"
#include "stage/quit/ui_popup_leave_game.h"
#include "ui/base/ui_button.h"
#include "ui/screens/ui_manager.h"

namespace wf {

void UI_Panel_Settings::Initialize() {
    _switches.Bind(*this);
    // The cloud belongs to the lobby; here the button is only for show.
    Need<UI_Button>("btnRestore")->SetEvent(this, [] {});
    Need<UI_Button>("btnHome")->SetEvent(this, &UI_Panel_Settings::OnButtonHome);
    Need<UI_Button>("btnClose")->SetEvent(this, [this] { Close(); });
}

void UI_Panel_Settings::Set() {
    _switches.Show();
}

void UI_Panel_Settings::OnButtonHome() {
    if (StageState::State() != GameState::Playing)
        return GoHome();
    // Leaving a stage under way may cost a running event its streak: each has its say first, and what they lose is
    // lost only once the player has also said yes to leaving.
    ContentFailChain::ThenAsk(ContentFailMode::Quit, [self = Handle(this)](Action losses) {
        if (self)
            self->ConfirmLeaving(std::move(losses));
    }).Start();
}

void UI_Panel_Settings::ConfirmLeaving(Action losses) {
    if (Main::Lives().IsUnlimited()) {
        losses();
        return GoHome();
    }
    Main::UI().OpenPopup<UI_Popup_LeaveGame>()->Set(
        [self = Handle(this), losses = std::move(losses)] {
            Prefs::Get<CurrencyPrefs>().Lives.DisplayValueSync();
            if (!self)
                return;
            losses();
            self->GoHome();
        },
        [] {});
}

void UI_Panel_Settings::GoHome() {
    Main::Scene().SwitchAsync(SceneName::Lobby);
    Close();
}

} // namespace wf
