// The store tab: the store's page, with the player's coins above it.
#pragma once

#include "lobby/tabs/ui_lobby_tab_panel.h"

namespace wf {

class UI_LobbyPanel_Store final : public UI_LobbyTabPanel {
public:
    TabType Type() const override { return TabType::Store; }
    void Set() override { Set(true); }
    /// Nobody has looked at the products yet.
    void Prepare() override { Set(false); }
    /// With `trackEvent` the page reports that its products were shown.
    void Set(bool trackEvent);
};

} // namespace wf
