// The screens and widgets of the endless league: its entry, ranking and result screens.
#include "events/events_components.h"

namespace wf {

void RegisterEndlessLeagueComponents() {}

} // namespace wf
