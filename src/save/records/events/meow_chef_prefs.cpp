/*
 * Stores a colour-guessing puzzle as rows of ints, one per slot. Setting a puzzle gives the
 * confirmed and wrong rows the length of the solution, and later writes to a slot are checked
 * against that length. While no puzzle has been set or loaded, the slot setters do nothing and the
 * slot lookups give None.
 */
#include "save/records/events/meow_chef_prefs.h"

#include "save/format/member_list.h"

#include <algorithm>

namespace wf {
namespace {

std::vector<int> ToInts(const std::vector<MeowChefColor>& colors) {
    // Sized up front, since the transform writes into existing elements; an empty row stays empty.
    std::vector<int> ints(colors.size());
    std::ranges::transform(colors, ints.begin(), [](MeowChefColor color) { return static_cast<int>(color); });
    return ints;
}

} // namespace

void MeowChefAttemptEntry::ListMembers(MemberList& list) {
    list.Add("Colors", Colors, "Colors");
}

void MeowChefPrefs::ListMembers(MemberList& list) {
    list.Add("_state", State, "State");
    list.Add("_elixir", Elixir, "Elixir");
    list.Add("_currentStageIndex", CurrentStageIndex, "CurrentStageIndex");
    list.Add("_attemptCount", AttemptCount, "AttemptCount");
    list.Add("_lastStartTime", LastStartTime, "LastStartTime");
    list.Add("_currentSolution", _currentSolution, "CurrentSolution");
    list.Add("_currentWaitingArea", _currentWaitingArea, "CurrentWaitingArea");
    list.Add("_confirmedColors", _confirmedColors, "ConfirmedColors");
    list.Add("_lastWrongColors", _lastWrongColors, "LastWrongColors");
    list.Add("_attemptHistory", _attemptHistory, "AttemptHistory");
    list.Add("_isEventCompleted", _isEventCompleted, "IsEventCompleted");
    list.Add("_isEndDismissed", _isEndDismissed, "IsEndDismissed");
    list.Add("_isFinalRewardClaimed", _isFinalRewardClaimed, "IsFinalRewardClaimed");
    list.Add("_unclaimedStageReward", UnclaimedStageReward, "UnclaimedStageReward");
}

void MeowChefPrefs::SetCurrentPuzzle(const std::vector<MeowChefColor>& solution,
                                     const std::vector<MeowChefColor>& waitingArea) {
    _currentSolution = ToInts(solution);
    _currentWaitingArea = ToInts(waitingArea);
    // Both rows follow the solution's length, not the waiting area's: four colours give four
    // entries of None.
    _confirmedColors.assign(solution.size(), static_cast<int>(MeowChefColor::None));
    _lastWrongColors.assign(solution.size(), static_cast<int>(MeowChefColor::None));
    _attemptHistory.clear();
    OnChanged();
}

// An empty arrangement adds no entry and reports no change. AttemptCount is not raised here, and
// the length is not compared with the solution's.
void MeowChefPrefs::RecordAttempt(const std::vector<MeowChefColor>& arrangement) {
    if (arrangement.empty())
        return;
    _attemptHistory.push_back({ToInts(arrangement)});
    OnChanged();
}

// Does not compare the colour with the solution; that is up to the caller. Passing None empties
// the slot again. In a row of four, slots 0 to 3 are accepted, while -1 and 4 are ignored.
void MeowChefPrefs::SetConfirmedColor(int slot, MeowChefColor color) {
    if (slot < 0 || slot >= static_cast<int>(_confirmedColors.size()))
        return;
    _confirmedColors[slot] = static_cast<int>(color);
    OnChanged();
}

// There is one entry per slot, so a newer wrong colour replaces the older one.
void MeowChefPrefs::SetLastWrongColor(int slot, MeowChefColor color) {
    if (slot < 0 || slot >= static_cast<int>(_lastWrongColors.size()))
        return;
    _lastWrongColors[slot] = static_cast<int>(color);
    OnChanged();
}

bool MeowChefPrefs::IsAllConfirmed() const {
    // The test for empty is needed because none_of is true for an empty range, which would make a
    // record without a puzzle look solved.
    return !_confirmedColors.empty() && std::ranges::none_of(_confirmedColors, [](int color) {
        return color == static_cast<int>(MeowChefColor::None);
    });
}

// Gives None both for an empty place and for a slot outside the row, so callers cannot tell the
// two apart.
MeowChefColor MeowChefPrefs::At(const std::vector<int>& colors, int slot) {
    return slot < 0 || slot >= static_cast<int>(colors.size()) ? MeowChefColor::None
                                                               : static_cast<MeowChefColor>(colors[slot]);
}

} // namespace wf
