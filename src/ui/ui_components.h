#pragma once

namespace wf {

/// Lets templates name the shared widgets and screens.
void RegisterUiComponents();

} // namespace wf
