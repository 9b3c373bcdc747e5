/*
 * Lists the league's members for the save format and clears the player's progress for a new
 * league. The opponents are listed through their own ListMembers, which adds the mirrored player
 * and the final medals to the profile and score.
 */
#include "save/records/events/endless_league_prefs.h"

#include "save/format/member_list.h"

namespace wf {

void EndlessLeagueDummy::ListMembers(MemberList& list) {
    list.Add("AvatarType", AvatarType, "AvatarType");
    list.Add("FrameType", FrameType, "FrameType");
    list.Add("ProfileName", ProfileName, "ProfileName");
    list.Add("UserId", UserId, "UserId");
    list.Add("SourceBotId", SourceBotId, "SourceBotId");
    list.Add("Score", Score, "Score");
    list.Add("FinalMedalCount", FinalMedalCount, "FinalMedalCount");
}

void EndlessLeaguePrefs::ResetWeeklyProgress() {
    // Both values get their display value synced too, so the old figures don't linger on screen.
    // HighScore, LastRank and PendingRewardAmount are left out on purpose of the reset's scope:
    // they outlive the league, as do the two stored times.
    for (PrefValue<int>* value : {&ArenaScore, &MedalCount}) {
        value->SetValue(0);
        value->DisplayValueSync();
    }
    _isClaimed = false;
    _isParticipated = false;
    _weeklyDummies.clear();
    OnChanged();
}

void EndlessLeaguePrefs::ListMembers(MemberList& list) {
    list.Add("_arenaScore", ArenaScore, "ArenaScore");
    list.Add("_highScore", HighScore, "HighScore");
    list.Add("_medalCount", MedalCount, "MedalCount");
    list.Add("_lastRank", LastRank, "LastRank");
    list.Add("_pendingReward", PendingRewardAmount, "PendingRewardAmount");
    list.Add("_lastResetTime", LastResetTime, "LastResetTime");
    list.Add("_lastActiveTime", LastActiveTime, "LastActiveTime");
    list.Add("_isClaimed", _isClaimed, "IsClaimed");
    list.Add("_isParticipated", _isParticipated, "IsParticipated");
    list.Add("_lastKnownMaxStage", _lastKnownMaxStage, "LastKnownMaxStage");
    list.Add("_weeklyDummies", _weeklyDummies, "WeeklyDummies");
}

} // namespace wf
