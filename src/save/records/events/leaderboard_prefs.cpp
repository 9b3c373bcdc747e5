#include "save/records/events/leaderboard_prefs.h"

#include "save/format/member_list.h"

namespace wf {

void LeaderboardPrefs::ListMembers(MemberList& list) {
    list.Add("_myScore", MyScore, "MyScore");
}

} // namespace wf
