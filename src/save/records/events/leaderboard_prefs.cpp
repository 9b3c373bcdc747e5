/*
 * Lists what is saved of a weekly ranking and its simulated opponents, and brings the displayed
 * scores level with the stored ones.
 */
#include "save/records/events/leaderboard_prefs.h"

#include "save/format/member_list.h"

namespace wf {

// Includes the inherited members, as the base type has no list of its own.
void LeaderboardDummy::ListMembers(MemberList& list) {
    list.Add("AvatarType", AvatarType, "AvatarType");
    list.Add("FrameType", FrameType, "FrameType");
    list.Add("ProfileName", ProfileName, "ProfileName");
    list.Add("UserId", UserId, "UserId");
    list.Add("GrowthRate", GrowthRate, "GrowthRate");
    list.Add("Score", Score, "Score");
}

// Last rank, pending reward and both times are kept, so the previous result outlives the reset.
void LeaderboardPrefs::ResetWeeklyProgress() {
    MyScore.SetValue(0);
    // Otherwise the display value could still hold last week's points.
    MyScore.DisplayValueSync();
    _isClaimed = false;
    _weeklyDummies.clear();
    OnChanged();
}

void LeaderboardPrefs::SyncDummies() {
    // Taken by reference, because syncing a copy would leave the stored opponent unchanged.
    for (LeaderboardDummy& dummy : _weeklyDummies)
        dummy.Score.DisplayValueSync();
}

void LeaderboardPrefs::ListMembers(MemberList& list) {
    list.Add("_isClaimed", _isClaimed, "IsClaimed");
    list.Add("_myScore", MyScore, "MyScore");
    list.Add("_lastRank", LastRank, "LastRank");
    list.Add("_pendingReward", PendingRewardAmount, "PendingRewardAmount");
    list.Add("_lastResetTime", LastResetTime, "LastResetTime");
    list.Add("_lastActiveTime", LastActiveTime, "LastActiveTime");
    list.Add("_weeklyDummies", _weeklyDummies, "WeeklyDummies");
}

} // namespace wf
