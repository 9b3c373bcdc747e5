// The competition, a race against simulated opponents.
#pragma once

#include "save/pref_data.h"

namespace wf {

class CompetitionPrefs final : public PrefRecord<CompetitionPrefs> {
public:
    static constexpr std::string_view kKey = "CompetitionPrefs";

    /// The race was entered for the double prize.
    bool IsDoubleReward() const { return _isDoubleReward; }
    void SetIsDoubleReward(bool value) { Store(_isDoubleReward, value); }

private:
    void ListMembers(MemberList& list) override;

    bool _isDoubleReward = false;
};

} // namespace wf
