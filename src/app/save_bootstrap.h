// The data manager's dealings with the save records, which lie a floor above it: loading them at the start, the login
// streak, keeping the main counters' display in step, and the moments at which progress is written.
#pragma once

#include "core/enums/reward_enums.h"

namespace wf::SaveBootstrap {

/// With `startAfresh`, the records in the data folder are deleted before they would be loaded.
void Connect(bool startAfresh);

/// Counts the days in a row on which the game was started, by the player's own calendar. It looks at the last session's
/// time, so it runs before that is set to now.
void CheckStreak();
/// A reward's icon has reached its counter, which may now show what was saved when the reward was granted.
void OnItemReceived(CollectorItemType type, int amount);

} // namespace wf::SaveBootstrap
