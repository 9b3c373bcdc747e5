/*
 * Remembers which floors have paid their rewards and lists what is saved of the climb.
 */
#include "save/records/events/sky_catsle_prefs.h"

#include "save/format/member_list.h"

namespace wf {

// Not const, because the first query for a key inserts it and reports a change; later queries only
// read.
bool SkyCatslePrefs::GetRewardInfo(uint8_t key) {
    const auto [entry, isNew] = _receiveRewards.try_emplace(key, false);
    if (isNew)
        OnChanged();
    return entry->second;
}

// Creates the entry if needed, so no earlier query is required.
void SkyCatslePrefs::SetRewardReceived(uint8_t key, bool received) {
    _receiveRewards[key] = received;
    OnChanged();
}

void SkyCatslePrefs::ListMembers(MemberList& list) {
    list.Add("_state", State, "State");
    list.Add("_level", Level, "Level");
    list.Add("_lastStartTime", LastStartTime, "LastStartTime");
    list.Add("_receiveRewards", _receiveRewards, "ReceiveRewards");
    list.Add("_winStreak", WinStreak, "WinStreak");
    list.Add("_activeConcept", _activeConcept, "ActiveConcept");
}

} // namespace wf
