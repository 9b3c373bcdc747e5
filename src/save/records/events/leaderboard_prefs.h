// The weekly leaderboard.
#pragma once

#include "save/pref_value.h"

namespace wf {

class LeaderboardPrefs final : public PrefRecord<LeaderboardPrefs> {
public:
    static constexpr std::string_view kKey = "LeaderboardPrefs";

    /// The player's points this week.
    PrefValue<int> MyScore{0, this};

private:
    void ListMembers(MemberList& list) override;
};

} // namespace wf
