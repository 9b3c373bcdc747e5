// Opening an editor panel. The designer moves faster than a panel closes: one of the same kind that is still on its
// way out is put away at once, or it would be brought back only to vanish.
#pragma once

#include "core/main.h"
#include "ui/screens/ui_manager.h"

namespace wf {

template <class Panel>
Panel* OpenEditorPanel() {
    if (Panel* closing = Main::UI().GetPanel<Panel>(); closing && closing->IsClosing())
        Main::UI().ClosePanel(closing);
    return Main::UI().OpenPanel<Panel>();
}

} // namespace wf
