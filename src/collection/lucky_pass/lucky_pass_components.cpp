// The screens and widgets of the lucky pass: its panel, rows, popups and lobby icon.
#include "collection/collection_components.h"

namespace wf {

void RegisterLuckyPassComponents() {}

} // namespace wf
