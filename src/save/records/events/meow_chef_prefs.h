// The meow chef mini-game.
#pragma once

#include "save/pref_value.h"

namespace wf {

class MeowChefPrefs final : public PrefRecord<MeowChefPrefs> {
public:
    static constexpr std::string_view kKey = "MeowChefPrefs";

    PrefValue<int> Elixir{0, this};

private:
    void ListMembers(MemberList& list) override;
};

} // namespace wf
