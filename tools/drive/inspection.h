// What the driver can ask of the running game, or tell it, without any time passing.
#pragma once

#include "engine/base/json_fwd.h"
#include "engine/widgets/widget_list.h"

namespace wf {

/// The topmost visible widget with this name or end of a path.
std::optional<WidgetInfo> FindWidget(std::string_view nameOrPath);
/// The class names of the open panels and popups, bottom first.
std::vector<std::string> OpenScreenNames();

/// The answers to `state` and `ui`.
Json DescribeState();
Json DescribeWidgets();
/// The stored solution of the present stage, as commands. A stage that a file in `stagesDir` replaces has none.
std::vector<std::string> StoredSolution(const std::string& stagesDir);

/// `mode` is "ask", "ok", "fail" or "never".
void SetService(std::string_view name, std::string_view mode, float delay = 0);

} // namespace wf
