#include "save/records/events/kitty_fish_quest_prefs.h"

#include "save/format/member_list.h"

namespace wf {

void KittyFishQuestPrefs::ListMembers(MemberList& list) {
    list.Add("_state", State, "State");
    list.Add("_currentStage", CurrentStage, "CurrentStage");
    list.Add("_currentLevelProgress", CurrentLevelProgress, "CurrentLevelProgress");
    list.Add("_isEventCompleted", _isEventCompleted, "IsEventCompleted");
}

} // namespace wf
