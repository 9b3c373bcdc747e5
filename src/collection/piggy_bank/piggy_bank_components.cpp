// The screens and widgets of the piggy bank: its popup and lobby icon.
#include "collection/collection_components.h"

namespace wf {

void RegisterPiggyBankComponents() {}

} // namespace wf
