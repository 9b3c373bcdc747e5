// The UFO race.
#pragma once

#include "save/pref_value.h"

namespace wf {

class UFORacePrefs final : public PrefRecord<UFORacePrefs> {
public:
    static constexpr std::string_view kKey = "UFORacePrefs";

    /// The player's wins in this leg.
    PrefValue<int> CurrentWinCount{0, this};

private:
    void ListMembers(MemberList& list) override;
};

} // namespace wf
