// The screens and widgets of the weekly leaderboard and its ranking screens.
#include "events/events_components.h"

namespace wf {

void RegisterLeaderboardComponents() {}

} // namespace wf
