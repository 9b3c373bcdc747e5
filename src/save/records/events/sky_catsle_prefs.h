// The climb of the sky castle ("catsle": a castle of cats).
#pragma once

#include "save/pref_value.h"

namespace wf {

class SkyCatslePrefs final : public PrefRecord<SkyCatslePrefs> {
public:
    static constexpr std::string_view kKey = "SkyCatslePrefs";

    PrefValue<uint8_t> Level{0, this};
    /// Stages cleared since the last loss.
    PrefValue<int> WinStreak{0, this};

private:
    void ListMembers(MemberList& list) override;
};

} // namespace wf
