// The base of the lobby's five full-screen tabs. Only the open one is active.
#pragma once

#include "ui/base/ui.h"
#include "ui/widgets/ui_unlock_box.h"

namespace wf {

class UI_LobbyTabPanel : public UI {
public:
    virtual TabType Type() const = 0;
    /// Fills it, each time its tab is opened.
    virtual void Set() {}
    /// Fills it as the lobby starts, while it is still inactive.
    virtual void Prepare() { Set(); }
    /// While this is true of the open tab, the player cannot switch to another.
    virtual bool HoldsPlayer() const { return false; }
};

} // namespace wf
