// The screens and widgets of the smelt festival: its step list, reward page, lobby widget and quit warning.
#include "events/events_components.h"

namespace wf {

void RegisterSmeltFestivalComponents() {}

} // namespace wf
