// The endless league, for players who have run out of stages: arena clears earn medals, which rank the player among
// nineteen simulated opponents over a period of two weeks.
#pragma once

#include "save/pref_value.h"
#include "save/records/profile_types.h"

#include <optional>
#include <string>
#include <vector>

namespace wf {

/// A simulated opponent of the league ("dummy"), who mirrors a top player of the simulated pool.
struct EndlessLeagueDummy {
    ProfileAvatarType AvatarType = ProfileAvatarType::Avatar_Empty;
    ProfileFrameType FrameType = ProfileFrameType::Frame_None;
    std::string ProfileName;
    /// Eight lower-case hexadecimal digits.
    std::string UserId;
    /// The pool player it mirrors; none for a filler, who never wins a medal.
    std::optional<std::string> SourceBotId;
    /// Never raised: the medals come from the pool player.
    PrefValue<int> Score{0, nullptr};
    /// Its medals when its period was closed.
    int FinalMedalCount = 0;

    EndlessLeagueDummy() = default;
    EndlessLeagueDummy(const EndlessLeagueDummy& other);
    EndlessLeagueDummy& operator=(const EndlessLeagueDummy& other) = default;

    void ListMembers(MemberList& list);
    const std::string& MergeKey() const { return UserId; }
};

class EndlessLeaguePrefs final : public PrefRecord<EndlessLeaguePrefs> {
public:
    static constexpr std::string_view kKey = "EndlessLeaguePrefs";

    /// Arena stages cleared in this league.
    PrefValue<int> ArenaScore{0, this};
    /// The most arena stages cleared in any league.
    PrefValue<int> HighScore{0, this};
    PrefValue<int> MedalCount{0, this};
    /// The place of the last league that ended.
    PrefValue<int> LastRank{0, this};
    /// Coins won by that league, not yet collected.
    PrefValue<int> PendingRewardAmount{0, this};
    /// The start of the period that the opponents belong to, in Unix seconds; 0 before the first.
    PrefValue<int64_t> LastResetTime{0, this};
    /// When the league was last looked at, in Unix seconds.
    PrefValue<int64_t> LastActiveTime{0, this};

    /// False while a league's result waits to be collected.
    bool IsClaimed() const { return _isClaimed; }
    void SetIsClaimed(bool value) { Store(_isClaimed, value); }
    /// The player has entered this league's arena.
    bool IsParticipated() const { return _isParticipated; }
    void SetIsParticipated(bool value) { Store(_isParticipated, value); }
    /// Kept, and read by nothing.
    int LastKnownMaxStage() const { return _lastKnownMaxStage; }
    void SetLastKnownMaxStage(int value) { Store(_lastKnownMaxStage, value); }

    const std::vector<EndlessLeagueDummy>& WeeklyDummies() const { return _weeklyDummies; }
    std::vector<EndlessLeagueDummy>& WeeklyDummies() { return _weeklyDummies; }
    void SetWeeklyDummies(std::vector<EndlessLeagueDummy> dummies);

    /// A new league: no arena score or medals, not entered, no opponents, and not yet claimed.
    void ResetWeeklyProgress();

private:
    void ListMembers(MemberList& list) override;
    void OnAfterRead() override;
    void AdoptDummies();

    bool _isClaimed = false;
    bool _isParticipated = false;
    int _lastKnownMaxStage = 0;
    std::vector<EndlessLeagueDummy> _weeklyDummies;
};

} // namespace wf
