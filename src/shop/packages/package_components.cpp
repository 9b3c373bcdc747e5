#include "shop/packages/package_components.h"

namespace wf {

void RegisterPackageComponents() {}

} // namespace wf
