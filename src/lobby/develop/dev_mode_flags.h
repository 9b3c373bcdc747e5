// Flags of the developer panels, for one run of the game. Nothing here is saved.
#pragma once

namespace wf::DevModeFlags {

/// Set by the right access code on any developer panel; from then on they open at once, without the pad.
inline bool SimpleDevelopOpen = false;

} // namespace wf::DevModeFlags
