// The endless league, for players who have run out of stages: arena clears earn medals, which rank the player among
// nineteen simulated opponents over a period of two weeks.
#pragma once

#include "save/records/events/ranking_prefs.h"

#include <optional>

namespace wf {

/// A simulated opponent of the league, who mirrors a top player of the simulated pool. Its score is never raised: the
/// medals come from the pool player.
struct EndlessLeagueDummy : RankingDummy {
    /// The pool player it mirrors; none for a filler, who never wins a medal.
    std::optional<std::string> SourceBotId;
    /// Its medals when its period was closed.
    int FinalMedalCount = 0;

    void ListMembers(MemberList& list);
};

class EndlessLeaguePrefs final : public RankingPrefs<EndlessLeaguePrefs, EndlessLeagueDummy> {
public:
    static constexpr std::string_view kKey = "EndlessLeaguePrefs";

    /// Arena stages cleared in this league.
    PrefValue<int> ArenaScore{0, this};
    /// The most arena stages cleared in any league.
    PrefValue<int> HighScore{0, this};
    PrefValue<int> MedalCount{0, this};

    /// The player has entered this league's arena.
    bool IsParticipated() const { return _isParticipated; }
    void SetIsParticipated(bool value) { Store(_isParticipated, value); }
    /// Kept, and read by nothing.
    int LastKnownMaxStage() const { return _lastKnownMaxStage; }
    void SetLastKnownMaxStage(int value) { Store(_lastKnownMaxStage, value); }

    /// A new league: no arena score or medals, not entered, no opponents, and not yet claimed.
    void ResetWeeklyProgress();

private:
    void ListMembers(MemberList& list) override;

    bool _isParticipated = false;
    int _lastKnownMaxStage = 0;
};

} // namespace wf
