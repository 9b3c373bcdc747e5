/*
 * Hosts the UI_Store found beneath it, and shows it with its close button and with tracking on.
 */
#include "shop/store/ui_panel_store.h"

#include "shop/store/ui_store.h"
#include "ui/base/ui_button.h"

namespace wf {

void UI_Panel_Store::Initialize() {
    _store = Need<UI_Store>();
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Panel_Store::Close);
}

void UI_Panel_Store::Set() {
    _store->Set(/*showCloseButton=*/true, /*trackEvent=*/true);
}

} // namespace wf
