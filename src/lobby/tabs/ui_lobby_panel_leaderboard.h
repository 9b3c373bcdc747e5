// The leaderboard tab. No leaderboard is running, so past its lock it says that one is coming.
#pragma once

#include "lobby/tabs/ui_lobby_tab_panel.h"

namespace wf {

class UI_LobbyPanel_Leaderboard final : public UI_LobbyTabPanel {
public:
    TabType Type() const override { return TabType::Leaderboard; }
    void Set() override { Need("UI_Leaderboard")->SetActive(!Need<UI_UnlockBox>()->Set(Type())); }
};

} // namespace wf
