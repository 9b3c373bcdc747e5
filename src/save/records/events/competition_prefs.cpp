#include "save/records/events/competition_prefs.h"

#include "save/format/member_list.h"

namespace wf {

void CompetitionPrefs::ListMembers(MemberList& list) {
    list.Add("_isDoubleReward", _isDoubleReward, "IsDoubleReward");
}

} // namespace wf
