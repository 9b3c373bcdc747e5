// The smelt festival.
#pragma once

#include "save/pref_value.h"

namespace wf {

class SmeltFestivalPrefs final : public PrefRecord<SmeltFestivalPrefs> {
public:
    static constexpr std::string_view kKey = "SmeltFestivalPrefs";

    /// Steps completed, and the points gathered towards the next.
    PrefValue<int> CurrentStep{0, this};
    PrefValue<int> CurrentXP{0, this};
    /// Stages cleared in a row.
    PrefValue<int> StreakCount{0, this};

private:
    void ListMembers(MemberList& list) override;
};

} // namespace wf
