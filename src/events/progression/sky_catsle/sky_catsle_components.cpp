// The screens and widgets of the sky castle: its tower panel, widgets, completed block and lobby icon.
#include "events/events_components.h"

namespace wf {

void RegisterSkyCatsleComponents() {}

} // namespace wf
