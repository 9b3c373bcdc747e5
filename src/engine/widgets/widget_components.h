// The widgets, by the names that templates use.
#pragma once

namespace wf {

/// Also ties layout and the pointer into the frame loop.
void RegisterWidgetComponents();

} // namespace wf
