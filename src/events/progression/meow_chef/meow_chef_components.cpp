// The screens and widgets of the meow chef: its game panel, popups and reward list.
#include "events/events_components.h"

namespace wf {

void RegisterMeowChefComponents() {}

} // namespace wf
