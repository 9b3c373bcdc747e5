// The engine's own components, by the names that templates use.
#pragma once

namespace wf {

void RegisterEngineComponents();

} // namespace wf
