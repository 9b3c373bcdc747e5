// The list of the game's managers.
#pragma once

namespace wf {

/// Adds them all to Main, without initialising any.
void CreateManagers();

} // namespace wf
