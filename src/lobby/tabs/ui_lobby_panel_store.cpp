/*
 * Listens for completed purchases to refresh the lobby's icons until the tab is first opened, when
 * the listener gives way to the store page, built once and refilled at each later opening.
 */
#include "lobby/tabs/ui_lobby_panel_store.h"

#include "core/main.h"
#include "lobby/root/ui_lobby_scene.h"
#include "monetize/iap/iap.h"
#include "shop/store/ui_store.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/ui_currency_info.h"

namespace wf {

void UI_LobbyPanel_Store::Prepare() {
    IAPCallback::OnPurchaseCompleted.Add(this, [this] { RevalidateIconsAfterPurchase(); });
}

void UI_LobbyPanel_Store::Set(bool trackEvent) {
    if (!_store) {
        IAPCallback::OnPurchaseCompleted.Remove(this);
        _store = Main::UI().CreateComponent<UI_Store>(&GetNode(), /*pooling=*/false);
    }
    _store->Set(/*showCloseButton=*/false, trackEvent);
    if (auto* coins = Find<UI_CurrencyInfo>()) {
        coins->Set();
        coins->ShowInfo(true);
    }
}

Task<> UI_LobbyPanel_Store::RevalidateIconsAfterPurchase() {
    // As the page does: a frame later, once the purchase is in the history.
    co_await NextFrame();
    // Looked up only after the wait, since the lobby may have closed in that frame.
    if (UI_LobbyScene* lobby = UI_LobbyScene::Current())
        lobby->IconViewValidate();
}

} // namespace wf
