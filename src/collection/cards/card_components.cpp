// The screens and widgets of the card collection: packs, sets, chests and the developer card tools.
#include "collection/collection_components.h"

namespace wf {

void RegisterCardComponents() {}

} // namespace wf
