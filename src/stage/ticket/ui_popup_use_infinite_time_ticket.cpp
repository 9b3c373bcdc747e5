/*
 * Shows how many tickets the player owns and spends one on request. Using a ticket changes the
 * saved count, the saved infinite-time flag, the running timer and the HUD, in that order, and
 * then closes the popup.
 */
#include "stage/ticket/ui_popup_use_infinite_time_ticket.h"

#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "core/time/time_manager.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/play_prefs.h"
#include "stage/hud/ui_game_scene.h"
#include "stage/hud/ui_stage_hud.h"
#include "stage/stage_art.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_text.h"

namespace wf {

void UI_Popup_UseInfiniteTimeTicket::Initialize() {
    Need<UI_Button>("btnUse")->SetEvent(this, &UI_Popup_UseInfiniteTimeTicket::OnButtonUse);
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Popup_UseInfiniteTimeTicket::Close);
}

void UI_Popup_UseInfiniteTimeTicket::Set() {
    const int owned = Prefs::Get<CurrencyPrefs>().InfiniteTimeTicket.Value();
    Need<UI_Text>("txtAmount")->SetText(Main::Locale().Get("General", StageArt::kTicketsOwned, "count", owned));
}

void UI_Popup_UseInfiniteTimeTicket::OnButtonUse() {
    // The reference points at the stored preference, so Add changes the saved value itself. With 1
    // ticket the count drops to 0; with 0 nothing is spent and the popup just closes.
    if (PrefValue<int>& tickets = Prefs::Get<CurrencyPrefs>().InfiniteTimeTicket; tickets.Value() > 0) {
        tickets.Add(-1);
        Prefs::Get<PlayPrefs>().SetIsInfiniteTime(true);
        // The saved flag doesn't touch a timer that already exists, so that one is switched
        // directly, if there is one.
        if (NyoTimer* timer = Main::Time()[TimerKey::GameTime])
            timer->IsUnlimited = true;
        if (UI_GameScene* sceneUI = UI_GameScene::Current())
            sceneUI->StageHUD->Set();
    }
    Close();
}

} // namespace wf
