// Makes the packs' popups, icons and effects known to the templates and the screen list.
#pragma once

namespace wf {

void RegisterPackageComponents();

} // namespace wf
