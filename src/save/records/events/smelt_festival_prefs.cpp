/*
 * Resets the festival's step, points and streak together, and lists the members that are saved.
 */
#include "save/records/events/smelt_festival_prefs.h"

#include "save/format/member_list.h"

namespace wf {

void SmeltFestivalPrefs::ResetProgress() {
    // Goes through pointers so that the members themselves change. Each display value is synced
    // after its value is set, so it takes the new 0 and not the old number.
    for (PrefValue<int>* value : {&CurrentStep, &CurrentXP, &StreakCount}) {
        value->SetValue(0);
        value->DisplayValueSync();
    }
    // State, start time, concept and both pending flags are not touched.
    _rewardReceivedFlags.clear();
    OnChanged();
}

void SmeltFestivalPrefs::ListMembers(MemberList& list) {
    list.Add("_state", State, "State");
    list.Add("_currentStep", CurrentStep, "CurrentStep");
    list.Add("_currentXP", CurrentXP, "CurrentXP");
    list.Add("_streakCount", StreakCount, "StreakCount");
    list.Add("_lastStartTime", _lastStartTime, "LastStartTime");
    list.Add("_activeConcept", _activeConcept, "ActiveConcept");
    list.Add("_rewardReceivedFlags", _rewardReceivedFlags, "RewardReceivedFlags");
    list.Add("_pendingAbort", _pendingAbort, "PendingAbort");
    list.Add("_pendingRewardAnim", _pendingRewardAnim, "PendingRewardAnim");
}

} // namespace wf
