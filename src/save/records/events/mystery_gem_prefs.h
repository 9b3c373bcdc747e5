// The mystery gem hunt, which is locked and so has nothing to remember yet.
#pragma once

#include "save/pref_data.h"

namespace wf {

class MysteryGemPrefs final : public PrefRecord<MysteryGemPrefs> {
public:
    static constexpr std::string_view kKey = "MysteryGemPrefs";

private:
    void ListMembers(MemberList&) override {}
};

} // namespace wf
