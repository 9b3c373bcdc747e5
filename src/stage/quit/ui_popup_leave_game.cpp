/*
 * Sends the leave button through the base question's confirm first, and then records the attempt
 * as given up, both in the stage state and in analytics.
 */
#include "stage/quit/ui_popup_leave_game.h"

#include "stage/flow/stage_analytics.h"
#include "ui/base/ui_button.h"

namespace wf {

void UI_Popup_LeaveGame::Initialize() {
    UI_Popup_Question::Initialize();
    Need<UI_Button>("btnLeave")->SetEvent(this, &UI_Popup_LeaveGame::OnButtonLeave);
}

void UI_Popup_LeaveGame::OnButtonLeave() {
    OnButtonConfirm();
    StageState::LastResult = GameResult::GiveUp;
    StageAnalytics::StageFinished(GameResult::GiveUp);
}

} // namespace wf
