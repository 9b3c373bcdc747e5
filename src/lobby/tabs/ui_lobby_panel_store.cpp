#include "lobby/tabs/ui_lobby_panel_store.h"

#include "shop/store/ui_store.h"
#include "ui/widgets/ui_currency_info.h"

namespace wf {

void UI_LobbyPanel_Store::Set(bool trackEvent) {
    Need<UI_Store>()->Set(/*showCloseButton=*/false, trackEvent);
    if (auto* coins = Find<UI_CurrencyInfo>()) {
        coins->Set();
        coins->ShowInfo(true);
    }
}

} // namespace wf
