/*
 * Drops the pressed look and, on a tap, closes the UI_Screen found among its parents, or logs a
 * warning without one.
 */
#include "ui/widgets/ui_dim.h"

#include "engine/base/log.h"
#include "ui/screens/ui_screen.h"

namespace wf {

void UI_Dim::Initialize() {
    ComponentButton().pressLook = false;
    SetEvent(this, &UI_Dim::OnButtonClose);
}

void UI_Dim::OnButtonClose() {
    if (auto* screen = GetNode().FindInParents<UI_Screen>())
        screen->Close();
    else
        Log::Warning("No Parent Component");
}

} // namespace wf
