// The endless league, for players who have run out of stages.
#pragma once

#include "save/pref_value.h"

namespace wf {

class EndlessLeaguePrefs final : public PrefRecord<EndlessLeaguePrefs> {
public:
    static constexpr std::string_view kKey = "EndlessLeaguePrefs";

    /// Arena stages cleared in this league.
    PrefValue<int> ArenaScore{0, this};

    /// False while a league's result waits to be collected.
    bool IsClaimed() const { return _isClaimed; }
    void SetIsClaimed(bool value) { Store(_isClaimed, value); }
    /// The player has entered this league's arena.
    bool IsParticipated() const { return _isParticipated; }
    void SetIsParticipated(bool value) { Store(_isParticipated, value); }

private:
    void ListMembers(MemberList& list) override;

    bool _isClaimed = false;
    bool _isParticipated = false;
};

} // namespace wf
