/*
 * Saves a race against simulated opponents, and also reads records that hold three flags in place
 * of a state. During a read the setters note whether the state or the flags were met; OnAfterRead
 * uses those notes to decide on a conversion. Each opponent's win count points to its record, so
 * opponents are adopted again after a read or a replacement.
 */
#include "save/records/events/ufo_race_prefs.h"

#include "save/format/member_list.h"

namespace wf {

// The copy keeps the parent of the win count; the display value is set separately, as the
// constructor call passes only value and parent.
RaceDummy::RaceDummy(const RaceDummy& other)
    : AvatarType(other.AvatarType), FrameType(other.FrameType), ProfileName(other.ProfileName),
      CurrentWinCount(other.CurrentWinCount.Value(), other.CurrentWinCount.Parent()) {
    CurrentWinCount.SetDisplayValue(other.CurrentWinCount.DisplayValue());
}

void RaceDummy::ListMembers(MemberList& list) {
    list.Add("AvatarType", AvatarType, "AvatarType");
    list.Add("FrameType", FrameType, "FrameType");
    list.Add("ProfileName", ProfileName, "ProfileName");
    list.Add("CurrentWinCount", CurrentWinCount, "CurrentWinCount");
}

void UFORacePrefs::SetDummies(std::vector<RaceDummy> dummies) {
    _raceDummy = std::move(dummies);
    // Must follow the move, since the new opponents may arrive with another parent or none.
    AdoptDummies();
}

// Stage level, both times and the concept are kept.
void UFORacePrefs::ResetStageProgress() {
    State.SetValue(UFORaceState::Waiting);
    CurrentWinCount.SetValue(0);
    CurrentWinCount.DisplayValueSync();
    SetDummies({});
}

void UFORacePrefs::SyncDummies() {
    for (RaceDummy& dummy : _raceDummy)
        dummy.CurrentWinCount.DisplayValueSync();
}

void UFORacePrefs::ListMembers(MemberList& list) {
    ObservableField state = DescribeField(State);
    // The old setter is moved into the lambda before the lambda takes its place, so load calls the
    // original and not itself.
    state.value.set = [this, load = std::move(state.value.set)](const Scalar& value) {
        load(value);
        _isStateRead = true;
    };
    list.Add("_state", std::move(state), "State");
    list.Add("_currentStageLevel", CurrentStageLevel, "CurrentStageLevel");
    list.Add("_currentWinCount", CurrentWinCount, "CurrentWinCount");
    list.Add("_lastStartTime", LastStartTime, "LastStartTime");
    list.Add("_lastActiveTime", LastActiveTime, "LastActiveTime");
    list.Add("_raceDummy", _raceDummy, "RaceDummy");
    list.Add("_activeConcept", _activeConcept, "ActiveConcept");
    // The callbacks hold their own copy of the flag's pointer, as they can outlive the loop
    // variables.
    for (auto [name, property, flag] :
         {std::tuple{"_isWaiting", "IsWaiting", &_isWaiting}, std::tuple{"_isWin", "IsWin", &_isWin},
          std::tuple{"_isLose", "IsLose", &_isLose}})
        list.Add(name,
                 Property([flag = flag] { return *flag; },
                          [this, flag = flag](bool value) {
                              *flag = value;
                              // Noted even for a value of false, so that three false flags still
                              // count as read.
                              _areFlagsRead = true;
                          }),
                 property);
}

void UFORacePrefs::OnAfterRead() {
    AdoptDummies();
    // A file from before the state had only the three flags; the first that is set decides.
    if (_areFlagsRead && !_isStateRead) {
        // Lose and waiting both set give Lost; none set gives Racing.
        State.Load(_isWin       ? UFORaceState::Won
                   : _isLose    ? UFORaceState::Lost
                   : _isWaiting ? UFORaceState::Waiting
                                : UFORaceState::Racing);
        _isWaiting = _isWin = _isLose = false;
    }
    // Cleared for the next read, or a state met in this one would block a later conversion.
    _isStateRead = _areFlagsRead = false;
}

void UFORacePrefs::AdoptDummies() {
    for (RaceDummy& dummy : _raceDummy)
        dummy.CurrentWinCount.SetParent(this);
}

} // namespace wf
