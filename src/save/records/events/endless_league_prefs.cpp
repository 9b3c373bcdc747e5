#include "save/records/events/endless_league_prefs.h"

#include "save/format/member_list.h"

namespace wf {

EndlessLeagueDummy::EndlessLeagueDummy(const EndlessLeagueDummy& other)
    : AvatarType(other.AvatarType), FrameType(other.FrameType), ProfileName(other.ProfileName), UserId(other.UserId),
      SourceBotId(other.SourceBotId), Score(other.Score.Value(), other.Score.Parent()),
      FinalMedalCount(other.FinalMedalCount) {
    Score.SetDisplayValue(other.Score.DisplayValue());
}

void EndlessLeagueDummy::ListMembers(MemberList& list) {
    list.Add("AvatarType", AvatarType, "AvatarType");
    list.Add("FrameType", FrameType, "FrameType");
    list.Add("ProfileName", ProfileName, "ProfileName");
    list.Add("UserId", UserId, "UserId");
    list.Add("SourceBotId", SourceBotId, "SourceBotId");
    list.Add("Score", Score, "Score");
    list.Add("FinalMedalCount", FinalMedalCount, "FinalMedalCount");
}

void EndlessLeaguePrefs::SetWeeklyDummies(std::vector<EndlessLeagueDummy> dummies) {
    _weeklyDummies = std::move(dummies);
    AdoptDummies();
    OnChanged();
}

void EndlessLeaguePrefs::ResetWeeklyProgress() {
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

void EndlessLeaguePrefs::OnAfterRead() {
    AdoptDummies();
}

void EndlessLeaguePrefs::AdoptDummies() {
    for (EndlessLeagueDummy& dummy : _weeklyDummies)
        dummy.Score.SetParent(this);
}

} // namespace wf
