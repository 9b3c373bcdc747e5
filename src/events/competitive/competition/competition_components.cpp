// The screens and widgets of the streak race: its popups, track, win page and lobby icon.
#include "events/events_components.h"

namespace wf {

void RegisterCompetitionComponents() {}

} // namespace wf
