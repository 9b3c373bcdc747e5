#include "save/records/events/ufo_race_prefs.h"

#include "save/format/member_list.h"

namespace wf {

void UFORacePrefs::ListMembers(MemberList& list) {
    list.Add("_currentWinCount", CurrentWinCount, "CurrentWinCount");
}

} // namespace wf
