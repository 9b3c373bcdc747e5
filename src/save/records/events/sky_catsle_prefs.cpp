#include "save/records/events/sky_catsle_prefs.h"

#include "save/format/member_list.h"

namespace wf {

void SkyCatslePrefs::ListMembers(MemberList& list) {
    list.Add("_level", Level, "Level");
    list.Add("_winStreak", WinStreak, "WinStreak");
}

} // namespace wf
