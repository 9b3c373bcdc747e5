// The screens and widgets of the mystery gem: its panel, missions and lobby icon.
#include "collection/collection_components.h"

namespace wf {

void RegisterMysteryGemComponents() {}

} // namespace wf
