// The lock over a lobby tab that is not open yet.
#pragma once

#include "engine/base/enum_names.h"
#include "ui/base/ui.h"

namespace wf {

/// The lobby's tabs.
enum class TabType { None = -1, Store, Home, Leaderboard, Journey, Card };
WF_ENUM_NAMES(TabType, None, Store, Home, Leaderboard, Journey, Card);

class UI_UnlockBox final : public UI {
public:
    /// The stage from which a tab is open.
    static int PanelOpenInfo(TabType type);

    /// Shows itself, with the reason, while the tab is locked, and says whether it is.
    bool Set(TabType type);
};

} // namespace wf
