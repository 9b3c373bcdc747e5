// The weekly leaderboard: the player's points this week, the nine simulated opponents of the week, and the result of
// the last week until it is collected.
#pragma once

#include "save/pref_value.h"
#include "save/records/profile_types.h"

#include <string>
#include <vector>

namespace wf {

/// A simulated opponent of the week ("dummy").
struct LeaderboardDummy {
    ProfileAvatarType AvatarType = ProfileAvatarType::Avatar_Empty;
    ProfileFrameType FrameType = ProfileFrameType::Frame_None;
    std::string ProfileName;
    /// Eight lower-case hexadecimal digits.
    std::string UserId;
    /// The chance of a point in each tick of five minutes.
    float GrowthRate = 0;
    PrefValue<int> Score{0, nullptr};

    LeaderboardDummy() = default;
    LeaderboardDummy(const LeaderboardDummy& other);
    LeaderboardDummy& operator=(const LeaderboardDummy& other) = default;

    void ListMembers(MemberList& list);
    const std::string& MergeKey() const { return UserId; }
};

class LeaderboardPrefs final : public PrefRecord<LeaderboardPrefs> {
public:
    static constexpr std::string_view kKey = "LeaderboardPrefs";

    /// The player's points this week.
    PrefValue<int> MyScore{0, this};
    /// The place of the last week that ended.
    PrefValue<int> LastRank{0, this};
    /// Coins won by that week, not yet collected.
    PrefValue<int> PendingRewardAmount{0, this};
    /// The start of the week that the opponents belong to, in Unix seconds; 0 before the first.
    PrefValue<int64_t> LastResetTime{0, this};
    /// When the opponents were last moved on, in Unix seconds; 0 for never.
    PrefValue<int64_t> LastActiveTime{0, this};

    /// True while a week runs; false while the last week's result waits to be collected.
    bool IsClaimed() const { return _isClaimed; }
    void SetIsClaimed(bool value) { Store(_isClaimed, value); }

    const std::vector<LeaderboardDummy>& WeeklyDummies() const { return _weeklyDummies; }
    std::vector<LeaderboardDummy>& WeeklyDummies() { return _weeklyDummies; }
    void SetWeeklyDummies(std::vector<LeaderboardDummy> dummies);

    /// A new week: no points, no opponents, and not yet claimed.
    void ResetWeeklyProgress();
    /// Lets every opponent's shown score catch up.
    void SyncDummies();

private:
    void ListMembers(MemberList& list) override;
    void OnAfterRead() override;
    void AdoptDummies();

    bool _isClaimed = false;
    std::vector<LeaderboardDummy> _weeklyDummies;
};

} // namespace wf
