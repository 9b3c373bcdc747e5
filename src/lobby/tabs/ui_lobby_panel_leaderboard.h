// The leaderboard tab: past its lock, the week's race and the World and Country rankings.
#pragma once

#include "lobby/tabs/ui_lobby_tab_panel.h"

namespace wf {

class UI_LobbyPanel_Leaderboard final : public UI_LobbyTabPanel {
public:
    TabType Type() const override { return TabType::Leaderboard; }
    void Set() override;
};

} // namespace wf
