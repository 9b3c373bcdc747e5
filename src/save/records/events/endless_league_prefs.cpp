#include "save/records/events/endless_league_prefs.h"

#include "save/format/member_list.h"

namespace wf {

void EndlessLeaguePrefs::ListMembers(MemberList& list) {
    list.Add("_arenaScore", ArenaScore, "ArenaScore");
    list.Add("_isClaimed", _isClaimed, "IsClaimed");
    list.Add("_isParticipated", _isParticipated, "IsParticipated");
}

} // namespace wf
