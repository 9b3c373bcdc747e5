// The screens and widgets of the kitty fish quest: its panel, mini-game, popups and lobby icon.
#include "events/events_components.h"

namespace wf {

void RegisterKittyFishQuestComponents() {}

} // namespace wf
