/*
 * Tracks the mission counts of each gem stage and the gems found during one run. A stage's counts
 * are created when first needed, and a reset empties both collections.
 */
#include "save/records/events/mystery_gem_prefs.h"

#include "save/format/member_list.h"

#include <algorithm>

namespace wf {
namespace {

constexpr size_t kSlots = 4;

} // namespace

void MysteryGemPrefs::ListMembers(MemberList& list) {
    list.Add("_lastResetTime", LastResetTime, "LastResetTime");
    list.Add("_currentStage", CurrentStage, "CurrentStage");
    list.Add("_missionProgress", _missionProgress, "MissionProgress");
    list.Add("_collectGems", _collectGems, "CollectGems");
}

void MysteryGemPrefs::AddMissionProgressEntry(int stageIndex) {
    // Builds four zeros only if the stage is absent, so existing counts survive and a repeated
    // call reports no change.
    if (_missionProgress.try_emplace(stageIndex, kSlots, 0).second)
        OnChanged();
}

void MysteryGemPrefs::SetMissionCount(int stageIndex, int missionIndex, int count) {
    // Runs before the index check, so even a rejected mission index leaves the stage with its four
    // counts.
    AddMissionProgressEntry(stageIndex);
    std::vector<int>& counts = _missionProgress[stageIndex];
    if (missionIndex < 0 || missionIndex >= static_cast<int>(counts.size()))
        return;
    counts[static_cast<size_t>(missionIndex)] = count;
    OnChanged();
}

void MysteryGemPrefs::AddCollectedGem(int stageIndex) {
    // A stage is kept once, at the place of its first completion.
    if (std::ranges::find(_collectGems, stageIndex) == _collectGems.end())
        _collectGems.push_back(stageIndex);
    OnChanged();
}

void MysteryGemPrefs::ResetRun(int64_t startTime) {
    LastResetTime.SetValue(startTime);
    CurrentStage.SetValue(0);
    SetMissionProgress({});
    SetCollectGems({});
}

} // namespace wf
