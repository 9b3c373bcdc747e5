// The store tab: the store's page, with the player's coins above it. The page is built the first time the tab is
// shown, so that the lobby's first frame does not pay for a page that it does not show.
#pragma once

#include "engine/routine/task.h"
#include "lobby/tabs/ui_lobby_tab_panel.h"

namespace wf {

class UI_Store;

class UI_LobbyPanel_Store final : public UI_LobbyTabPanel {
public:
    TabType Type() const override { return TabType::Store; }
    void Set() override { Set(true); }
    /// Nobody has looked at the products yet, and the page is built and filled when its tab opens. Until then the tab
    /// does what the page would do beyond itself.
    void Prepare() override;
    /// With `trackEvent` the page reports that its products were shown.
    void Set(bool trackEvent);

private:
    /// A purchase that no button on the screen announced, as one that the store hands over again with the lobby
    /// already open, still takes the side bars' offers of what it bought away.
    Task<> RevalidateIconsAfterPurchase();

    UI_Store* _store = nullptr;
};

} // namespace wf
