// The lobby's components and screens, by the names that templates use.
#pragma once

namespace wf {

void RegisterLobbyComponents();

} // namespace wf
