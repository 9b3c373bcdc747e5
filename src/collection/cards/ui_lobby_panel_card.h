// The lobby's card tab, one panel for each season. No season is running, so all that it shows is its lock.
#pragma once

#include "core/enums/content_enums.h"
#include "lobby/tabs/ui_lobby_tab_panel.h"

namespace wf {

class UI_LobbyPanel_Card : public UI_LobbyTabPanel {
public:
    virtual CardSeasonVersion Version() const { return CardSeasonVersion::V1; }
    TabType Type() const override { return TabType::Card; }
    void Set() override { Need<UI_UnlockBox>()->Set(Type()); }
};

class UI_LobbyPanel_Card_V2 final : public UI_LobbyPanel_Card {
public:
    CardSeasonVersion Version() const override { return CardSeasonVersion::V2; }
};

} // namespace wf
