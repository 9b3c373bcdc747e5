// The weekly leaderboard: the player's points this week, the nine simulated opponents of the week, and the result of
// the last week until it is collected.
#pragma once

#include "save/records/events/ranking_prefs.h"

namespace wf {

/// A simulated opponent of the week.
struct LeaderboardDummy : RankingDummy {
    /// The chance of a point in each tick of five minutes.
    float GrowthRate = 0;

    void ListMembers(MemberList& list);
};

/// A week runs while it is claimed.
class LeaderboardPrefs final : public RankingPrefs<LeaderboardPrefs, LeaderboardDummy> {
public:
    static constexpr std::string_view kKey = "LeaderboardPrefs";

    /// The player's points this week.
    PrefValue<int> MyScore{0, this};

    /// A new week: no points, no opponents, and not yet claimed.
    void ResetWeeklyProgress();
    /// Lets every opponent's shown score catch up.
    void SyncDummies();

private:
    void ListMembers(MemberList& list) override;
};

} // namespace wf
