// Tells the attribution service (the "mobile measurement partner") of the milestone stages that a player clears, so
// that campaigns can be measured by how far their players get.
#pragma once

namespace wf::LevelClearMmpHelper {

inline constexpr int MAX_TARGET_LEVEL = 3000;

bool IsTargetLevel(int level);
/// Takes the number of the stage just cleared.
void SendIfTarget(int level);
/// Once for each save: sends the milestones that it has passed already.
void BackfillIfNeeded();
void ForceBackfillForDebug();

} // namespace wf::LevelClearMmpHelper
