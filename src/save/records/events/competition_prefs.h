// The streak race: the player and 99 made-up opponents set off together; each stage the player clears is a step on,
// and knocks part of the field out. One lost stage ends the player's run. Whoever is still in after the last step
// shares the prize. The opponents exist only here, as entries of this record.
#pragma once

#include "save/pref_value.h"
#include "save/records/profile_types.h"

#include <optional>
#include <string>
#include <vector>

namespace wf {

enum class CompetitionState {
    None,     ///< not unlocked
    Ready,    ///< a race can be entered
    Running,  ///< the player is in a race
    Won,      ///< the player reached the last step
    Cooldown, ///< the player's run failed, and a new race waits for the retry time
};
WF_ENUM_NAMES(CompetitionState, None, Ready, Running, Won, Cooldown);

/// The race animation that the race panel still owes the player.
enum class CompetitionPendingAnimType { None = -1, NextStep, Failed, Win };
WF_ENUM_NAMES(CompetitionPendingAnimType, None, NextStep, Failed, Win);

/// One made-up opponent ("niseno": a fake one).
struct NisenoUser {
    ProfileAvatarType Avatar = ProfileAvatarType::Avatar_Empty;
    ProfileFrameType Frame = ProfileFrameType::Frame_Yellow;
    bool IsInCompetition = true;

    void ListMembers(MemberList& list);
    auto operator<=>(const NisenoUser&) const = default;
};

struct CompetitionPendingAnimData {
    CompetitionPendingAnimType Type = CompetitionPendingAnimType::None;
    uint8_t FromStep = 0;
    uint8_t ToStep = 0;
    /// The opponents that fell and that the track shows, so they must still be seen falling.
    std::vector<int> KilledNisemonoIndexes;

    bool IsPending() const { return Type != CompetitionPendingAnimType::None; }
    void Pend(CompetitionPendingAnimType type, uint8_t from, uint8_t to, std::vector<int> killed);
    void Clear() { *this = {}; }

    void ListMembers(MemberList& list);
    auto operator<=>(const CompetitionPendingAnimData&) const = default;
};

/// An opponent as older files kept it, read only to become a NisenoUser.
struct ProfileSett {
    ProfileAvatarType AvatarType = ProfileAvatarType::Avatar_Empty;
    ProfileFrameType FrameType = ProfileFrameType::Frame_Yellow;
    /// Saved as an observable value.
    bool IsSurvived = false;

    void ListMembers(MemberList& list);
    auto operator<=>(const ProfileSett&) const = default;
};

class CompetitionPrefs final : public PrefRecord<CompetitionPrefs> {
public:
    static constexpr std::string_view kKey = "CompetitionPrefs";

    PrefValue<CompetitionState> State{CompetitionState::None, this};
    /// The steps the player has cleared in this race.
    PrefValue<uint8_t> Step{0, this};

    // Points in time are binary date-times, 0 for none.

    /// Coins won and not yet claimed.
    uint32_t ProvidedReward() const { return _providedReward; }
    void SetProvidedReward(uint32_t value) { Store(_providedReward, value); }
    /// When the present cycle of the race began.
    int64_t StartTime() const { return _startTime; }
    void SetStartTime(int64_t value) { Store(_startTime, value); }
    /// When the cooldown after a failed run ends.
    int64_t RetryAvailable() const { return _retryAvailable; }
    void SetRetryAvailable(int64_t value) { Store(_retryAvailable, value); }
    /// The app went to the background in the middle of a race stage, at BackgroundedTime.
    bool PendingAbort() const { return _pendingAbort; }
    void SetPendingAbort(bool value) { Store(_pendingAbort, value); }
    int64_t BackgroundedTime() const { return _backgroundedTime; }
    void SetBackgroundedTime(int64_t value) { Store(_backgroundedTime, value); }
    /// The race was entered for the double prize.
    bool IsDoubleReward() const { return _isDoubleReward; }
    void SetIsDoubleReward(bool value) { Store(_isDoubleReward, value); }
    /// The theme of the running race, or empty.
    const std::string& ActiveConcept() const { return _activeConcept; }
    void SetActiveConcept(std::string value) { Store(_activeConcept, std::move(value)); }

    const std::vector<NisenoUser>& NisenoUsers() const { return _nisenoUsers; }
    /// The opponents that the race track shows, by their index.
    const std::vector<int>& RosterIndexes() const { return _rosterIndexes; }
    const CompetitionPendingAnimData& PendingAnimData() const { return _pendingAnimData; }

    /// Back to the start line: step 0, no prize, not double. With `resetAllAlive` every opponent is in again.
    void ResetProgress(bool resetAllAlive);
    /// Exactly `count` opponents, new ones added at the end; with `resetProfile` all get new looks and are in again.
    void EnsureNisemono(int count, bool resetProfile);
    /// Keeps the track's list at up to `count` distinct opponents that are in the race, or still to be seen falling,
    /// topped up from the lowest indexes.
    void EnsureRosterIndexes(int count);
    void KnockOut(const std::vector<int>& indexes);

    void SetPendingAnimation(CompetitionPendingAnimType type, uint8_t from, uint8_t to, std::vector<int> killed);
    /// The victory keeps the steps and the fallen of the last one.
    void SetPendingAnimationType(CompetitionPendingAnimType type);
    void ClearPendingAnimation();

    /// In index order.
    std::vector<NisenoUser> GetSurvivedNisemonotachi() const;
    int GetSurvivedNisenoCount() const;
    int GetFailedNisenoCount() const;

    static NisenoUser NewNisemono();
    /// Any avatar but the family pack's, which is sold, not won.
    static ProfileAvatarType GetRandomAvatarType();
    static ProfileFrameType GetRandomFrameType();

private:
    void ListMembers(MemberList& list) override;
    /// Turns what an older file held (three flags in place of the state, opponents of another kind) into the present
    /// form.
    void OnAfterRead() override;

    uint32_t _providedReward = 0;
    int64_t _startTime = 0;
    int64_t _retryAvailable = 0;
    bool _pendingAbort = false;
    int64_t _backgroundedTime = 0;
    std::vector<NisenoUser> _nisenoUsers;
    std::vector<int> _rosterIndexes;
    CompetitionPendingAnimData _pendingAnimData;
    std::string _activeConcept;
    bool _isDoubleReward = false;
    // What older files held in place of the state and the opponents; written as nothing once converted.
    std::optional<bool> _isParticipated;
    std::optional<bool> _isWon;
    std::optional<bool> _isFailed;
    std::vector<ProfileSett> _profileSetts;
};

} // namespace wf
