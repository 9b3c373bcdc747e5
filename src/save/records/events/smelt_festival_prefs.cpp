#include "save/records/events/smelt_festival_prefs.h"

#include "save/format/member_list.h"

namespace wf {

void SmeltFestivalPrefs::ListMembers(MemberList& list) {
    list.Add("_currentStep", CurrentStep, "CurrentStep");
    list.Add("_currentXP", CurrentXP, "CurrentXP");
    list.Add("_streakCount", StreakCount, "StreakCount");
}

} // namespace wf
