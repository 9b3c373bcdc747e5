// The screens and widgets of the UFO race: its panel, rank block, intro popup and lobby icon.
#include "events/events_components.h"

namespace wf {

void RegisterUFORaceComponents() {}

} // namespace wf
