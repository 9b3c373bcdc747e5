/*
 * Keeps the race's progress, its opponents and the short list of them that the track shows. After
 * a read, OnAfterRead turns older members into the present ones. The roster and the pending
 * animation hold indexes into _nisenoUsers, so the order of that list matters. EnsureNisemono
 * sizes the list first, and EnsureRosterIndexes then brings the roster into line with it and with
 * the pending animation. The changes made here end in OnChanged.
 */
#include "save/records/events/competition_prefs.h"

#include "engine/base/random.h"
#include "save/format/member_list.h"

#include <algorithm>
#include <set>

namespace wf {
namespace {

/// A flag saved as an observable value, as older files did; one that holds nothing is written as null.
ObservableField ObservedFlag(std::optional<bool>& flag) {
    // Both lambdas hold the flag by reference, so the returned field must not outlive the record
    // that owns the flag.
    return {ScalarField{nrbf::Primitive::Boolean, [&flag] { return flag ? Scalar(*flag) : Scalar(); },
                        [&flag](const Scalar& value) { flag = std::get<bool>(value); }}};
}

} // namespace

void ProfileSett::ListMembers(MemberList& list) {
    list.Add("AvatarType", AvatarType);
    list.Add("FrameType", FrameType);
    list.Add("IsSurvived",
             ObservableField{Property([this] { return IsSurvived; }, [this](bool value) { IsSurvived = value; })});
}

void NisenoUser::ListMembers(MemberList& list) {
    list.Add("Avatar", Avatar, "Avatar");
    list.Add("Frame", Frame, "Frame");
    list.Add("IsInCompetition", IsInCompetition, "IsInCompetition");
}

void CompetitionPendingAnimData::Pend(CompetitionPendingAnimType type, uint8_t from, uint8_t to,
                                      std::vector<int> killed) {
    Type = type;
    FromStep = from;
    ToStep = to;
    KilledNisemonoIndexes = std::move(killed);
}

void CompetitionPendingAnimData::ListMembers(MemberList& list) {
    list.Add("Type", Type, "Type");
    list.Add("FromStep", FromStep, "FromStep");
    list.Add("ToStep", ToStep, "ToStep");
    list.Add("KilledNisemonoIndexes", KilledNisemonoIndexes, "KilledNisemonoIndexes");
}

void CompetitionPrefs::ListMembers(MemberList& list) {
    list.Add("_state", State, "State");
    list.Add("_step", Step, "Step");
    list.Add("_providedReward", _providedReward, "ProvidedReward");
    list.Add("_startTime", _startTime, "StartTime");
    list.Add("_retryAvailable", _retryAvailable, "RetryAvailable");
    list.Add("_pendingAbort", _pendingAbort, "PendingAbort");
    list.Add("_backgroundedTime", _backgroundedTime, "BackgroundedTime");
    list.Add("_nisenoUsers", _nisenoUsers, "NisenoUsers");
    list.Add("_rosterIndexes", _rosterIndexes, "RosterIndexes");
    list.Add("_pendingAnimData", _pendingAnimData, "PendingAnimData");
    list.Add("_activeConcept", _activeConcept, "ActiveConcept");
    list.Add("_isDoubleReward", _isDoubleReward, "IsDoubleReward");
    // The last four entries let older files be read. OnAfterRead empties them, so after a
    // conversion they carry nothing forward.
    list.Add("_isParticipated", ObservedFlag(_isParticipated));
    list.Add("_isWon", ObservedFlag(_isWon));
    list.Add("_isFailed", ObservedFlag(_isFailed));
    list.Add("_profileSetts", _profileSetts);
}

void CompetitionPrefs::OnAfterRead() {
    bool converted = false;
    // Tests whether a flag was present, not whether it was true: three flags that hold false still
    // count as an older file and are cleared below.
    if (_isParticipated || _isWon || _isFailed) {
        // A state that the file has already wins over the flags.
        if (State.Value() == CompetitionState::None) {
            // The first true flag decides, in the order won, failed, participated. Participated
            // and failed both true give Cooldown; participated alone gives Running.
            State.Load(_isWon.value_or(false)            ? CompetitionState::Won
                       : _isFailed.value_or(false)       ? CompetitionState::Cooldown
                       : _isParticipated.value_or(false) ? CompetitionState::Running
                                                         : CompetitionState::None);
        }
        // Emptied so that the next read doesn't convert again and overrule a state that has since
        // gone back to None.
        _isParticipated = _isWon = _isFailed = std::nullopt;
        converted = true;
    }
    // The older opponents count only where there are no newer ones.
    if (!_profileSetts.empty() && _nisenoUsers.empty()) {
        for (const ProfileSett& old : _profileSetts)
            _nisenoUsers.push_back({old.AvatarType, old.FrameType, old.IsSurvived});
        converted = true;
    }
    // Dropped even when newer opponents made the conversion unnecessary.
    _profileSetts.clear();
    if (converted)
        OnChanged();
}

// Leaves the state, the start and retry times, the theme, the roster and the pending animation as
// they are; a caller that wants those changed must do so itself.
void CompetitionPrefs::ResetProgress(bool resetAllAlive) {
    Step.SetValue(0);
    _providedReward = 0;
    _pendingAbort = false;
    _isDoubleReward = false;
    _backgroundedTime = 0;
    if (resetAllAlive) {
        for (NisenoUser& user : _nisenoUsers)
            user.IsInCompetition = true;
    }
    OnChanged();
}

void CompetitionPrefs::EnsureNisemono(int count, bool resetProfile) {
    const std::size_t length = static_cast<std::size_t>(std::max(0, count));
    // A negative count was turned into 0 and empties the list. Growing from 3 to 5 appends two and
    // the resize does nothing; shrinking from 5 to 3 skips the loop and the resize cuts the last
    // two. Roster indexes are not adjusted here.
    if (_nisenoUsers.size() != length) {
        _nisenoUsers.reserve(length);
        while (_nisenoUsers.size() < length)
            _nisenoUsers.push_back(NewNisemono());
        _nisenoUsers.resize(length);
        OnChanged();
    }
    if (resetProfile) {
        for (NisenoUser& user : _nisenoUsers)
            user = NewNisemono();
        OnChanged();
    }
}

void CompetitionPrefs::EnsureRosterIndexes(int count) {
    if (count <= 0) {
        _rosterIndexes.clear();
        return OnChanged();
    }
    // The fallen stay on the track only while their animation is pending. Call SetPendingAnimation
    // before this method, or those just knocked out vanish from the roster unseen.
    std::set<int> keep;
    if (_pendingAnimData.IsPending())
        keep.insert(_pendingAnimData.KilledNisemonoIndexes.begin(), _pendingAnimData.KilledNisemonoIndexes.end());

    const int users = static_cast<int>(_nisenoUsers.size());
    std::set<int> listed;
    std::vector<int> roster;
    for (const int index : _rosterIndexes) {
        // Drops indexes past the list and repeats. With 6 users, only opponent 1 out, nothing
        // pending and a count of 3, the roster 4, 4, 9, 1 keeps just 4; the loop below then adds 0
        // and 2, giving 4, 0, 2.
        if (index < 0 || index >= users || !listed.insert(index).second)
            continue;
        if (_nisenoUsers[index].IsInCompetition || keep.contains(index))
            roster.push_back(index);
    }
    for (int index = 0; index < users && static_cast<int>(roster.size()) < count; ++index) {
        if (_nisenoUsers[index].IsInCompetition && std::ranges::find(roster, index) == roster.end())
            roster.push_back(index);
    }
    // Only entries carried over can exceed the count, since the loop above stops at it. The last
    // ones go.
    if (static_cast<int>(roster.size()) > count)
        roster.resize(count);
    _rosterIndexes = std::move(roster);
    OnChanged();
}

void CompetitionPrefs::KnockOut(const std::vector<int>& indexes) {
    // Each index must lie within the list, as at() throws std::out_of_range otherwise. The entry
    // stays in place, so other indexes keep their meaning.
    for (const int index : indexes)
        _nisenoUsers.at(index).IsInCompetition = false;
    OnChanged();
}

void CompetitionPrefs::SetPendingAnimation(CompetitionPendingAnimType type, uint8_t from, uint8_t to,
                                           std::vector<int> killed) {
    _pendingAnimData.Pend(type, from, to, std::move(killed));
    OnChanged();
}

void CompetitionPrefs::SetPendingAnimationType(CompetitionPendingAnimType type) {
    // Setting None here ends IsPending() but keeps the steps and the indexes, unlike
    // ClearPendingAnimation.
    _pendingAnimData.Type = type;
    OnChanged();
}

void CompetitionPrefs::ClearPendingAnimation() {
    _pendingAnimData.Clear();
    OnChanged();
}

std::vector<NisenoUser> CompetitionPrefs::GetSurvivedNisemonotachi() const {
    std::vector<NisenoUser> survivors;
    std::ranges::copy_if(_nisenoUsers, std::back_inserter(survivors), &NisenoUser::IsInCompetition);
    return survivors;
}

int CompetitionPrefs::GetSurvivedNisenoCount() const {
    return static_cast<int>(std::ranges::count_if(_nisenoUsers, &NisenoUser::IsInCompetition));
}

int CompetitionPrefs::GetFailedNisenoCount() const {
    // Each opponent is either in or out, so 99 opponents with 40 still in give 59.
    return static_cast<int>(_nisenoUsers.size()) - GetSurvivedNisenoCount();
}

NisenoUser CompetitionPrefs::NewNisemono() {
    const ProfileAvatarType avatar = GetRandomAvatarType();
    return {avatar, GetRandomFrameType(), true};
}

ProfileAvatarType CompetitionPrefs::GetRandomAvatarType() {
    const int count = static_cast<int>(EnumValues<ProfileAvatarType>().size());
    return static_cast<ProfileAvatarType>(Random::Game().Range(0, count - 1));
}

ProfileFrameType CompetitionPrefs::GetRandomFrameType() {
    // Any frame but none, as the profile's own draw has it; save files sit below the profile, so it is drawn here.
    const int count = static_cast<int>(EnumValues<ProfileFrameType>().size());
    return static_cast<ProfileFrameType>(Random::Game().Range(0, count - 1));
}

} // namespace wf
