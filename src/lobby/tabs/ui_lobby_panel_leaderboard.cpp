/*
 * Shows the unlock box while the tab is locked, and otherwise shows the leaderboard and fills it
 * from the records.
 */
#include "lobby/tabs/ui_lobby_panel_leaderboard.h"

#include "events/competitive/leaderboard/ui_leaderboard.h"
#include "ui/widgets/ui_unlock_box.h"

namespace wf {

void UI_LobbyPanel_Leaderboard::Set() {
    const bool isLocked = Need<UI_UnlockBox>()->Set(Type());
    UI_Leaderboard* board = Need<UI_Leaderboard>();
    board->SetShown(!isLocked);
    if (!isLocked)
        board->Set();
}

} // namespace wf
