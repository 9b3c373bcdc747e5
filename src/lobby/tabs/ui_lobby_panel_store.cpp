#include "lobby/tabs/ui_lobby_panel_store.h"

#include "core/main.h"
#include "shop/store/ui_store.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/ui_currency_info.h"

namespace wf {

void UI_LobbyPanel_Store::Set(bool trackEvent) {
    if (!_store)
        _store = Main::UI().CreateComponent<UI_Store>(&GetNode(), /*pooling=*/false);
    _store->Set(/*showCloseButton=*/false, trackEvent);
    if (auto* coins = Find<UI_CurrencyInfo>()) {
        coins->Set();
        coins->ShowInfo(true);
    }
}

} // namespace wf
